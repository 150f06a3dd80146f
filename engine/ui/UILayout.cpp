/*
 * Works out rectangles from the hierarchy on each call, storing nothing: ReferenceRectOf recurses
 * to the root, then applies RectIn at each level on the way back down.
 */
#include "engine/ui/UILayout.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ReferenceScreen.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIRect.h"

namespace vx {

PixelRect UILayout::RectIn(const SceneObject& object, const PixelRect& parentRect) {
  // A canvas ignores both its parent's rectangle and a UIRect beside it, so even a nested one
  // spans the whole screen.
  if (object.GetComponent<UICanvas>() != nullptr) return ReferenceScreen::Rect();
  if (const UIRect* rect = object.GetComponent<UIRect>()) return rect->Place(parentRect);
  return parentRect;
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
  // Without this check, an object outside the UI would yield the screen's centre, the rectangle
  // inherited from the root.
  if (!isUI) return std::nullopt;
  return ReferenceScreen::Of(engine).ToScreen(ReferenceRectOf(object).Center());
}

} // namespace vx
