#include "engine/ui/TextLabel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"

namespace vx {

VX_REGISTER_COMPONENT(TextLabel);

void TextLabel::Configure(ConfigReader& reader) {
  ConfigureGraphic(reader);
  std::string text = _text;
  reader.Field("text", text);
  SetText(text);
  reader.Field("fontSize", _fontSize);
  if (_fontSize <= 0.0f) reader.Fail("fontSize", "expected a positive number");
  reader.Field("literal", _literal);
  reader.Enum("alignment", _alignment,
              {{"topLeft", TextAlignment::TopLeft},
               {"top", TextAlignment::Top},
               {"topRight", TextAlignment::TopRight},
               {"left", TextAlignment::Left},
               {"center", TextAlignment::Center},
               {"right", TextAlignment::Right},
               {"bottomLeft", TextAlignment::BottomLeft},
               {"bottom", TextAlignment::Bottom},
               {"bottomRight", TextAlignment::BottomRight}});
}

void TextLabel::SetText(std::string_view text) {
  if (text == _text) return;
  _text.assign(text);
  ++_revision;
}

} // namespace vx
