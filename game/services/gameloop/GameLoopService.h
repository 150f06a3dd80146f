/*
 * Keeps references to the running level's road generator, hero and HUD so that other code can
 * fetch them, and each getter returns whatever its setter stored last.
 */
#pragma once

#include "game/services/gameloop/IGameLoopService.h"

namespace voltrix {

class IPersistentProgressService;
class ISaveLoadService;

class GameLoopService final : public IGameLoopService {
public:
  GameLoopService(IPersistentProgressService* progressService, ISaveLoadService* saveLoadService)
      : _progressService(progressService), _saveLoadService(saveLoadService) {}

  // The getter shares its name with the type, so inside this class the type has to be written with
  // its namespace.
  vx::Ref<voltrix::RoadGenerator> RoadGenerator() const override { return _roadGenerator; }
  void SetRoadGenerator(vx::Ref<voltrix::RoadGenerator> generator) override { _roadGenerator = generator; }
  vx::Ref<voltrix::HeroView> HeroView() const override { return _heroView; }
  void SetHeroView(vx::Ref<voltrix::HeroView> hero) override { _heroView = hero; }
  vx::Ref<voltrix::Hud> Hud() const override { return _hud; }
  void SetHud(vx::Ref<voltrix::Hud> hud) override { _hud = hud; }
  void SetMinTimeScale() override;
  void SetMaxTimeScale() override;

private:
  [[maybe_unused]] IPersistentProgressService* _progressService;
  [[maybe_unused]] ISaveLoadService* _saveLoadService;
  // These do not own the objects: a reference reads as empty once its object is destroyed, so
  // callers need to test it after a level has gone.
  vx::Ref<voltrix::RoadGenerator> _roadGenerator;
  vx::Ref<voltrix::HeroView> _heroView;
  vx::Ref<voltrix::Hud> _hud;
};

} // namespace voltrix
