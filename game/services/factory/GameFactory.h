#pragma once

#include "game/services/factory/IGameFactory.h"
#include "game/services/progress/ProgressParticipants.h"

namespace voltrix {

class IAssetProvider;
class ISoundService;
class IWindowService;
class IPersistentProgressService;

class GameFactory final : public IGameFactory {
public:
  GameFactory(IAssetProvider* assets, ISoundService* soundService, IWindowService* windowService,
              IPersistentProgressService* progressService)
      : _assets(assets), _soundService(soundService), _windowService(windowService), _progressService(progressService) {}

  const std::vector<vx::Ref<ISavedProgressReader>>& ProgressReaders() const override { return _participants.Readers(); }
  const std::vector<vx::Ref<ISavedProgress>>& ProgressWriters() const override { return _participants.Writers(); }
  vx::SceneObject* CreateHero(vx::SceneObject&) override { return nullptr; }
  vx::SceneObject* CreateHud() override { return nullptr; }
  vx::SceneObject* CreateRoadGenerator() override { return nullptr; }
  vx::SceneObject* CreateItemMoveTemplate() override { return nullptr; }
  vx::SceneObject* CreateLobbyCharacter() override { return nullptr; }
  vx::SceneObject* CreateAudioHolder() override { return nullptr; }
  void Cleanup() override { _participants.Clear(); }

  // Registers the participants of a created object's tree (active objects only, hierarchy order).
  void Register(vx::SceneObject& created) { _participants.RegisterTree(created); }

private:
  [[maybe_unused]] IAssetProvider* _assets;
  [[maybe_unused]] ISoundService* _soundService;
  [[maybe_unused]] IWindowService* _windowService;
  [[maybe_unused]] IPersistentProgressService* _progressService;
  ProgressParticipants _participants;
};

} // namespace voltrix
