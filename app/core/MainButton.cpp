/*
 * Turns a key or pad button into an action on the top window, after ruling out a playing video.
 * The main button is clicked directly, without a pointer event, so the hit test a tap would go
 * through is made here first.
 */
#include "app/core/MainButton.h"

#include "app/core/PauseOnFocusLoss.h"
#include "app/core/TopWindow.h"
#include "engine/ads/AdsNetwork.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILayout.h"

namespace voltrix::app {

namespace {

// Climbs from the object itself to the root, so an object counts as within itself; null is within
// nothing.
bool IsWithin(const vx::SceneObject* object, const vx::SceneObject& ancestor) {
  for (const vx::Transform* at = object != nullptr ? &object->GetTransform() : nullptr; at != nullptr; at = at->Parent())
    if (&at->Owner() == &ancestor) return true;
  return false;
}

// A tap at the button's centre would reach it: nothing else lies on top there.
bool Reachable(vx::Engine& engine, vx::Button& button) {
  if (!button.IsInteractable()) return false;
  const vx::SceneObject& object = button.Owner();
  const glm::vec2 centre = vx::UILayout::ReferenceRectOf(object).Center();
  // A hit on a child, such as a label on the button, counts as the button.
  return IsWithin(engine.UIEvents().TargetAt(centre), object);
}

} // namespace

bool PressMainButtonOf(vx::Engine& engine) {
  if (engine.Ads().ShowingVideo() != nullptr) return false;
  WindowBase* top = TopWindow(engine.GetWorld());
  if (top == nullptr) return false;
  vx::Button& button = top->MainButton();
  if (!Reachable(engine, button)) return false;
  button.Click();
  return true;
}

void OnStartButton(vx::Engine& engine) {
  if (engine.Ads().ShowingVideo() != nullptr) return;
  WindowBase* top = TopWindow(engine.GetWorld());
  if (top == nullptr) {
    PauseOnFocusLoss(engine.GetWorld());
    return;
  }
  // With another window on top, Start does nothing.
  if (top->Id() == WindowId::Pause) top->PressClose();
}

} // namespace voltrix::app
