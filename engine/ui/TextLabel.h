#pragma once
// TextLabel: a line (or lines, at '\n') of text drawn inside its object's UI rectangle. Does not take
// touches by default, so a label on a button lets the touch reach the button's image.
//
// Template fields: those of UIGraphic, "text": string, "fontSize": reference pixels,
// "alignment": "topLeft" | "top" | "topRight" | "left" | "center" | "right" | "bottomLeft" | "bottom" |
// "bottomRight", "literal": true for a text shown as written in every language (a name), which then needs no
// string-table key.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/UIGraphic.h"

namespace vx {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class TextLabel final : public UIGraphic {
public:
  TextLabel() : UIGraphic(false) {}

  void Configure(ConfigReader& reader) override;

  const std::string& Text() const { return _text; }
  // Unchanged text costs nothing (no copy, no new revision), so per-frame callers may pass the same text.
  void SetText(std::string_view text);
  // Changes whenever the text does; lets the drawing side lay the text out again only then.
  std::uint32_t Revision() const { return _revision; }

  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  bool Literal() const { return _literal; }
  TextAlignment Alignment() const { return _alignment; }
  void SetAlignment(TextAlignment alignment) { _alignment = alignment; }

private:
  std::string _text;
  std::uint32_t _revision = 0;
  float _fontSize = 48.0f; // reference pixels
  TextAlignment _alignment = TextAlignment::Center;
  bool _literal = false;
};

} // namespace vx
