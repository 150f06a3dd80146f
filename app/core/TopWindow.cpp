/*
 * Walks the world's objects, each active window replacing the one found before, so the last one
 * visited wins.
 */
#include "app/core/TopWindow.h"

#include "engine/core/World.h"

namespace voltrix::app {

WindowBase* TopWindow(vx::World& world) {
  WindowBase* top = nullptr;
  world.ForEachObject([&](vx::SceneObject& object) {
    if (!object.ActiveInHierarchy()) return;
    if (auto* window = object.GetComponent<WindowBase>()) top = window;
  });
  return top;
}

} // namespace voltrix::app
