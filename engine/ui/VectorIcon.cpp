/*
 * Reads the fields shared by graphics, then maps a template's shape name to the IconShape value to
 * draw.
 */
#include "engine/ui/VectorIcon.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"

namespace vx {

VX_REGISTER_COMPONENT(VectorIcon);

void VectorIcon::Configure(ConfigReader& reader) {
  ConfigureGraphic(reader);
  // A new IconShape needs a name in this list before templates can select it.
  reader.Enum("shape", _shape,
              {{"bolt", IconShape::Bolt},
               {"battery", IconShape::Battery},
               {"pause", IconShape::Pause},
               {"play", IconShape::Play},
               {"gear", IconShape::Gear},
               {"trophy", IconShape::Trophy},
               {"back", IconShape::Back},
               {"next", IconShape::Next}});
}

} // namespace vx
