#pragma once
// UILayout: the rectangle a UI object occupies, by the rules written in UIRect.h.

#include <glm/glm.hpp>
#include <optional>

#include "engine/ui/PixelRect.h"

namespace vx {

class Engine;
class SceneObject;

class UILayout {
public:
  // The object's rectangle when its parent's is `parentRect` (reference pixels).
  static PixelRect RectIn(const SceneObject& object, const PixelRect& parentRect);
  // The rectangle the object draws and takes touches in, given the one it is laid out in: larger only for a
  // UIRect that bleeds (UIRect.h).
  static PixelRect DrawnRect(const SceneObject& object, const PixelRect& laidOut);
  // The object's rectangle in reference pixels, from the ancestors' layout.
  static PixelRect ReferenceRectOf(const SceneObject& object);
  // The screen pixel at the centre of the object's rectangle (what a tap on it presses); nothing for an
  // object that is not a UI object (no UIRect or UICanvas on it or above it).
  static std::optional<glm::vec2> ScreenCenterOf(const SceneObject& object, const Engine& engine);
};

} // namespace vx
