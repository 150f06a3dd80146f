/*
 * Computes a UI object's rectangle from its template-configured fields and its parent's rectangle.
 */
#include "engine/ui/UIRect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"

namespace vx {

VX_REGISTER_COMPONENT(UIRect);

void UIRect::Configure(ConfigReader& reader) {
  reader.Field("anchorMin", _anchorMin);
  reader.Field("anchorMax", _anchorMax);
  reader.Field("pivot", _pivot);
  reader.Field("size", _size);
  reader.Field("position", _position);
  reader.Field("bleed", _bleed);
}

PixelRect UIRect::Place(const PixelRect& parent) const {
  const glm::vec2 boxMin = parent.min + _anchorMin * parent.size;
  const glm::vec2 boxMax = parent.min + _anchorMax * parent.size;
  // A negative size insets a stretched rect: in a parent from 0 to 200, anchors 0 and 1, size -20,
  // pivot 0.5 and position 0 give 10 to 190.
  const glm::vec2 size = boxMax - boxMin + _size;
  const glm::vec2 pivotPoint = boxMin + (boxMax - boxMin) * _pivot + _position;
  return {pivotPoint - _pivot * size, size};
}

} // namespace vx
