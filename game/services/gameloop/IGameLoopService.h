#pragma once

#include "engine/core/Ref.h"
#include "game/services/IService.h"

namespace voltrix {

class HeroView;
class RoadGenerator;
class Hud;

// The meeting point of the running level: its hero, road generator and HUD, and the game's clock.
class IGameLoopService : public IService {
public:
  virtual vx::Ref<voltrix::RoadGenerator> RoadGenerator() const = 0;
  virtual void SetRoadGenerator(vx::Ref<voltrix::RoadGenerator> generator) = 0;
  virtual vx::Ref<voltrix::HeroView> HeroView() const = 0;
  virtual void SetHeroView(vx::Ref<voltrix::HeroView> hero) = 0;
  virtual vx::Ref<voltrix::Hud> Hud() const = 0;
  virtual void SetHud(vx::Ref<voltrix::Hud> hud) = 0;
  // Stops game time (time scale 0) / lets it run again (time scale 1).
  virtual void SetMinTimeScale() = 0;
  virtual void SetMaxTimeScale() = 0;
};

} // namespace voltrix
