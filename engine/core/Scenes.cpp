#include "engine/core/Scenes.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"

namespace vx {

Scenes::Scenes(World& world, Templates& templates) : _world(world), _templates(templates) {}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(const std::string& sceneName) {
  if (_pending) _pending->_replaced = true;
  _pending = std::make_shared<SceneLoad>();
  _pending->_sceneName = sceneName;
  return _pending;
}

void Scenes::LoadNow(const std::string& sceneName) { Replace(sceneName); }

void Scenes::CompletePendingLoad() {
  if (!_pending) return;
  std::shared_ptr<SceneLoad> load = std::move(_pending);
  Replace(load->_sceneName);
  load->_done = true;
}

void Scenes::Replace(const std::string& sceneName) {
  // The file is read before anything is torn down, so a broken scene fails without losing the current one.
  _templates.Load("Scenes/" + sceneName);
  _world.DestroyNonPersistent();
  _active = sceneName;
  _templates.BuildScene(sceneName);
  Loaded.Raise(sceneName);
}

} // namespace vx
