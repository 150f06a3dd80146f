#pragma once
// UIGraphic: a UI element that is drawn in a colour and may take touches. The element fills its object's
// UI rectangle; touches are tested against that rectangle whatever the colour's alpha, so a fully
// transparent graphic still catches them (an invisible full-screen touch surface is one).
//
// Template fields: "color": [r, g, b, a] or "#RRGGBBAA", "raycastTarget": bool, "behindWorld": bool (drawn
// behind every mesh of the world, in front of the sky only: a halo behind a model; default false).

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace vx {

class UIGraphic : public Component {
public:
  const glm::vec4& Color() const { return _color; }
  void SetColor(const glm::vec4& color) { _color = color; }
  // Whether touches stop at this element (and go to the handlers on it or its ancestors).
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }
  bool BehindWorld() const { return _behindWorld; }
  void SetBehindWorld(bool behind) { _behindWorld = behind; }

protected:
  explicit UIGraphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}
  void ConfigureGraphic(ConfigReader& reader);

private:
  glm::vec4 _color{1.0f};
  bool _raycastTarget;
  bool _behindWorld = false;
};

} // namespace vx
