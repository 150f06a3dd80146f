#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/services/IService.h"
#include "game/services/progress/ISavedProgress.h"

namespace vx {
class SceneObject;
}

namespace voltrix {

// Creates the objects of the lobby and of a level from their templates and wires them to the services.
// Every object it creates is searched for progress participants.
class IGameFactory : public IService {
public:
  virtual const std::vector<vx::Ref<ISavedProgressReader>>& ProgressReaders() const = 0;
  virtual const std::vector<vx::Ref<ISavedProgress>>& ProgressWriters() const = 0;
  // `at` gives the hero's position.
  virtual vx::SceneObject* CreateHero(vx::SceneObject& at) = 0;
  virtual vx::SceneObject* CreateHud() = 0;
  virtual vx::SceneObject* CreateRoadGenerator() = 0;
  virtual vx::SceneObject* CreateItemMoveTemplate() = 0;
  virtual vx::SceneObject* CreateLobbyCharacter() = 0;
  virtual vx::SceneObject* CreateAudioHolder() = 0;
  virtual void Cleanup() = 0;
};

} // namespace voltrix
