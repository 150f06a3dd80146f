#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/services/IService.h"
#include "game/services/progress/ISavedProgress.h"

namespace voltrix {

// Creates the UI root of a scene and the windows under it, and keeps the progress participants of the
// windows it registered. Entries of windows that are gone read as empty and are never called.
class IUIFactory : public IService {
public:
  virtual const std::vector<vx::Ref<ISavedProgress>>& ProgressWriters() const = 0;
  virtual const std::vector<vx::Ref<ISavedProgressReader>>& ProgressReaders() const = 0;
  // A new UI root from its template; in the lobby scene with its decorations switched on.
  virtual void CreateUIRoot() = 0;
  // Each creates its window under the current UI root; the window lives in the scene and manages itself.
  virtual void CreatePause() = 0;
  virtual void CreateLeaderboard() = 0;
  virtual void CreateFail() = 0;
  virtual void CreateContinue() = 0;
  virtual void CreateLobby() = 0;
  virtual void CreateSettings() = 0;
};

} // namespace voltrix
