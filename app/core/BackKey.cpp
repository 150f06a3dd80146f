#include "app/core/BackKey.h"

#include "app/core/PauseOnFocusLoss.h"
#include "engine/core/World.h"
#include "game/ui/windows/WindowBase.h"

namespace voltrix::app {

namespace {

// Later siblings are drawn on top, so the last window in hierarchy order is the one the player sees.
WindowBase* TopWindow(vx::World& world) {
  WindowBase* top = nullptr;
  world.ForEachObject([&](vx::SceneObject& object) {
    if (!object.ActiveInHierarchy()) return;
    if (auto* window = object.GetComponent<WindowBase>()) top = window;
  });
  return top;
}

} // namespace

BackKeyResult OnBackKey(vx::World& world) {
  WindowBase* top = TopWindow(world);
  if (top == nullptr) {
    PauseOnFocusLoss(world);
    return BackKeyResult::Handled;
  }
  if (top->PressClose()) return BackKeyResult::Handled;
  return top->Id() == WindowId::Lobby ? BackKeyResult::Quit : BackKeyResult::Handled;
}

} // namespace voltrix::app
