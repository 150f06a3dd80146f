#pragma once
// Scenes: the active scene and background loading. A load requested in one frame completes at the start
// of a later frame: every object not marked persistent is destroyed, then the new scene's objects are built.

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace vx {

class World;
class Templates;

class SceneLoad {
public:
  bool IsDone() const { return _done; }
  // A newer request took this one's place before it completed: it never will, and whoever waits on it
  // stops waiting.
  bool IsReplaced() const { return _replaced; }
  const std::string& SceneName() const { return _sceneName; }

private:
  friend class Scenes;
  std::string _sceneName;
  bool _done = false;
  bool _replaced = false;
};

class Scenes {
public:
  Scenes(World& world, Templates& templates);

  const std::string& ActiveSceneName() const { return _active; }

  // Completes in a later frame; a newer request replaces an older one that has not completed (which then
  // reads as replaced).
  std::shared_ptr<const SceneLoad> LoadAsync(const std::string& sceneName);
  // At once (process start, tests).
  void LoadNow(const std::string& sceneName);

  // Engine only: at the start of a frame.
  void CompletePendingLoad();

  // Raised after a scene is in place, with its name.
  Event<const std::string&> Loaded;

private:
  void Replace(const std::string& sceneName);

  World& _world;
  Templates& _templates;
  std::string _active;
  std::shared_ptr<SceneLoad> _pending;
};

} // namespace vx
