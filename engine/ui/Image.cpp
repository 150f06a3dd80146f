/*
 * Reads an image's template fields and keeps its fill fraction within 0..1, whether it comes from
 * a template or a later call.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"

namespace vx {

VX_REGISTER_COMPONENT(Image);

void Image::Configure(ConfigReader& reader) {
  ConfigureGraphic(reader);
  reader.Enum("fill", _fill,
              {{"none", FillDirection::None},
               {"horizontal", FillDirection::Horizontal},
               {"vertical", FillDirection::Vertical},
               {"radial", FillDirection::Radial}});
  reader.Field("fillFraction", _fillFraction);
  // The field is read unclamped, so it passes through the setter: a template's 1.5 becomes 1.
  SetFillFraction(_fillFraction);
  reader.Field("cornerRadius", _cornerRadius, NotNegative); // reference pixels
}

void Image::SetFillFraction(float fraction) { _fillFraction = std::clamp(fraction, 0.0f, 1.0f); }

} // namespace vx
