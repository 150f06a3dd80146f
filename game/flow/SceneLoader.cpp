#include "game/flow/SceneLoader.h"

#include "engine/core/Engine.h"
#include "game/common/Constants.h"
#include "game/flow/ITimedTaskRunner.h"

namespace voltrix {

void SceneLoader::Load(const std::string& nextSceneName, std::function<void()> onLoaded) {
  _timedTaskRunner.StartTimedTask(LoadScene(nextSceneName, std::move(onLoaded)));
}

vx::TimedTask SceneLoader::LoadScene(std::string nextScene, std::function<void()> onLoaded) {
  vx::Scenes& scenes = vx::Engine::Current().GetScenes();
  if (scenes.ActiveSceneName() == nextScene && nextScene != Constants::SceneNames::Main) {
    if (onLoaded) onLoaded();
    co_return;
  }
  std::shared_ptr<const vx::SceneLoad> load = scenes.LoadAsync(nextScene);
  while (!load->IsDone()) {
    // A newer load took this one's place: its scene never arrives, so its callback never runs.
    if (load->IsReplaced()) co_return;
    co_await vx::NextFrame();
  }
  if (onLoaded) onLoaded();
}

} // namespace voltrix
