/*
 * Reads the template fields common to graphics, for derived classes' Configure to call first.
 */
#include "engine/ui/UIGraphic.h"

#include "engine/core/Config.h"

namespace vx {

void UIGraphic::ConfigureGraphic(ConfigReader& reader) {
  reader.Color("color", _color);
  reader.Field("raycastTarget", _raycastTarget);
  reader.Field("behindWorld", _behindWorld);
}

} // namespace vx
