#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Ref.h"
#include "game/services/factory/IGameFactory.h"
#include "game/services/progress/ProgressParticipants.h"

namespace voltrix {

class IAssetProvider;
class ISoundService;
class IWindowService;
class IPersistentProgressService;

// Every object is registered for the progress protocol as it is created, before it is wired, so its
// components are already in the lists when their Construct or Init runs.
class GameFactory final : public IGameFactory {
public:
  GameFactory(IAssetProvider* assetProvider, ISoundService* soundService, IWindowService* windowService,
              IPersistentProgressService* progressService);

  const std::vector<vx::Ref<ISavedProgressReader>>& ProgressReaders() const override { return _participants.Readers(); }
  const std::vector<vx::Ref<ISavedProgress>>& ProgressWriters() const override { return _participants.Writers(); }
  vx::SceneObject* CreateHero(vx::SceneObject& at) override;
  vx::SceneObject* CreateHud() override;
  vx::SceneObject* CreateRoadGenerator() override;
  vx::SceneObject* CreateItemMoveTemplate() override;
  vx::SceneObject* CreateLobbyCharacter() override;
  vx::SceneObject* CreateAudioHolder() override;
  void Cleanup() override { _participants.Clear(); }

private:
  vx::SceneObject& InstantiateRegistered(const std::string& path, const glm::vec3& at);
  vx::SceneObject& InstantiateRegistered(const std::string& path);
  void RegisterProgressWatcher(vx::SceneObject& object) { _participants.RegisterTree(object); }

  IAssetProvider* _assetProvider;
  ISoundService* _soundService;
  IWindowService* _windowService;
  IPersistentProgressService* _progressService;
  // The last hero and item motion template made; read by the later create calls of the same level.
  vx::Ref<vx::SceneObject> _heroObject;
  vx::Ref<vx::SceneObject> _itemAnimationTemplateObject;
  ProgressParticipants _participants;
};

} // namespace voltrix
