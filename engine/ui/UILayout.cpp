/*
 * Turns parent-relative placement into rectangles in reference pixels. RectIn takes one step from
 * parent to child, and ReferenceRectOf repeats it from the root down for ScreenCenterOf, which
 * converts the centre to screen pixels. DrawnRect widens an already laid-out rectangle, and UITree
 * hands children the one from before that widening.
 */
#include "engine/ui/UILayout.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ReferenceScreen.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIRect.h"

namespace vx {

PixelRect UILayout::RectIn(const SceneObject& object, const PixelRect& parentRect) {
  if (object.GetComponent<UICanvas>() != nullptr) return ReferenceScreen::Rect();
  if (const UIRect* rect = object.GetComponent<UIRect>()) return rect->Place(parentRect);
  // An object with neither component passes its parent's rectangle through, so plain grouping
  // objects leave their children's layout unchanged.
  return parentRect;
}

PixelRect UILayout::DrawnRect(const SceneObject& object, const PixelRect& laidOut) {
  const UIRect* rect = object.GetComponent<UIRect>();
  if (rect == nullptr || !rect->Bleeds() || !Engine::HasCurrent()) return laidOut;
  const ReferenceScreen screen = ReferenceScreen::Of(Engine::Current());
  const PixelRect safe = screen.Safe();
  const PixelRect whole = screen.Visible();
  constexpr float kOnEdge = 0.5f; // reference pixels: an edge this close to the safe area's lies on it
  glm::vec2 min = laidOut.min;
  glm::vec2 max = laidOut.Max();
  for (int axis = 0; axis < 2; ++axis) {
    // Edges only move outward: with the safe area starting at 40 and the visible area at 0, an
    // edge at 40.3 goes to 0, one at 41 stays, and one at -10 stays.
    if (min[axis] <= safe.min[axis] + kOnEdge) min[axis] = std::min(min[axis], whole.min[axis]);
    if (max[axis] >= safe.Max()[axis] - kOnEdge) max[axis] = std::max(max[axis], whole.Max()[axis]);
  }
  return {min, max - min};
}

PixelRect UILayout::ReferenceRectOf(const SceneObject& object) {
  const Transform* parent = object.GetTransform().Parent();
  const PixelRect parentRect = parent != nullptr ? ReferenceRectOf(parent->Owner()) : ReferenceScreen::Rect();
  return RectIn(object, parentRect);
}

std::optional<glm::vec2> UILayout::ScreenCenterOf(const SceneObject& object, const Engine& engine) {
  bool isUI = false;
  for (const Transform* t = &object.GetTransform(); t != nullptr && !isUI; t = t->Parent())
    isUI = t->Owner().GetComponent<UIRect>() != nullptr || t->Owner().GetComponent<UICanvas>() != nullptr;
  if (!isUI) return std::nullopt;
  return ReferenceScreen::Of(engine).ToScreen(ReferenceRectOf(object).Center());
}

} // namespace vx
