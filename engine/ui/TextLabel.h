#pragma once
// TextLabel: a line (or lines, at '\n') of text drawn inside its object's UI rectangle. Does not take
// touches by default, so a label on a button lets the touch reach the button's image.
//
// Template fields: those of UIGraphic, "text": string, "fontSize": reference pixels,
// "alignment": "topLeft" | "top" | "topRight" | "left" | "center" | "right" | "bottomLeft" | "bottom" |
// "bottomRight", "minFontSize": reference pixels, the floor it may shrink to so its text fits (default
// half of "fontSize"), "maxLines": lines it may wrap onto before it shrinks (default 1), "literal": true for a text
// shown as written in every language (a name), which then needs no string-table key.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/TextFit.h"
#include "engine/ui/UIGraphic.h"

namespace vx {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// 0 left, 1 middle, 2 right.
int AlignmentColumn(TextAlignment alignment);
// 0 top, 1 middle, 2 bottom.
int AlignmentRow(TextAlignment alignment);

class TextLabel final : public UIGraphic {
public:
  TextLabel() : UIGraphic(false) {}

  void Configure(ConfigReader& reader) override;

  const std::string& Text() const { return _text; }
  // Unchanged text costs nothing (no copy, no new revision), so per-frame callers may pass the same text.
  void SetText(std::string_view text);
  // Changes whenever the text does; lets the drawing side lay the text out again only then.
  std::uint32_t Revision() const { return _revision; }

  // The size wanted; what is drawn is Fit(...).fontSize, which may be smaller.
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) {
    _fit.fontSize = size;
    _fontSize = size;
    ++_revision;
  }
  const TextFitStyle& FitStyle() const { return _fit; }

  // The text fitted to a box of `box` reference pixels in the font of `metrics`. Kept until the text, the
  // box or the font changes, so calling it every frame costs a comparison. A text that does not fit even
  // at the floor is logged as a warning.
  const FittedText& Fit(glm::vec2 box, const TextMetrics& metrics) const;

  bool Literal() const { return _literal; }
  TextAlignment Alignment() const { return _alignment; }
  void SetAlignment(TextAlignment alignment) { _alignment = alignment; }

private:
  std::string _text;
  std::uint32_t _revision = 0;
  float _fontSize = 48.0f; // reference pixels
  TextFitStyle _fit;
  TextAlignment _alignment = TextAlignment::Center;
  bool _literal = false;

  // What Fit last computed, and for what.
  mutable FittedText _fitted;
  mutable std::uint32_t _fittedRevision = 0;
  mutable glm::vec2 _fittedBox{-1.0f};
  mutable const TextMetrics* _fittedMetrics = nullptr;
};

} // namespace vx
