#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/services/IService.h"
#include "game/services/progress/ISavedProgress.h"

namespace vx {
class SceneObject;
}

namespace voltrix {

enum class WindowId;

// Creates the UI root of a scene and the windows under it; keeps the windows' progress participants.
class IUIFactory : public IService {
public:
  virtual const std::vector<vx::Ref<ISavedProgressReader>>& ProgressReaders() const = 0;
  virtual const std::vector<vx::Ref<ISavedProgress>>& ProgressWriters() const = 0;
  virtual void CreateUIRoot() = 0;
  virtual vx::SceneObject* CreateLobby() = 0;
};

} // namespace voltrix
