#pragma once

#include <functional>
#include <string>

#include "engine/time/TimedTask.h"

namespace voltrix {

class ITimedTaskRunner;

// Loads a scene by name in the background and calls back once the new scene is in place.
// A request for the active scene is answered at once without a reload, except for the level "02_Main",
// which is always reloaded (that is how a restart starts over).
class SceneLoader {
public:
  explicit SceneLoader(ITimedTaskRunner& timedTaskRunner) : _timedTaskRunner(timedTaskRunner) {}

  // Returns at once; `onLoaded` may be empty. A newer Load before this one completes cancels it: its
  // `onLoaded` is never called and nothing waits for it any more.
  void Load(const std::string& nextSceneName, std::function<void()> onLoaded);

private:
  static vx::TimedTask LoadScene(std::string nextScene, std::function<void()> onLoaded);

  ITimedTaskRunner& _timedTaskRunner; // the persistent bootstrapper
};

} // namespace voltrix
