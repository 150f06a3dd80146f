#pragma once
// TextMetrics: how much room text takes in a font, in em units (times the font size gives pixels). The UI
// model fits labels with it; the drawing side supplies the font's own metrics, tests a simple fake.

#include <string_view>

namespace vx {

class TextMetrics {
public:
  virtual ~TextMetrics() = default;
  // Advance width of one line of UTF-8 text (no '\n' in it), kerning included.
  virtual float LineWidth(std::string_view line) const = 0;
  virtual float Ascent() const = 0;     // above the baseline
  virtual float Descent() const = 0;    // below it, positive
  virtual float LineHeight() const = 0; // baseline to baseline

  // Height of a block of `lines` lines: the first line's ascent to the last one's descent.
  float BlockHeight(int lines) const { return static_cast<float>(lines - 1) * LineHeight() + Ascent() + Descent(); }
};

} // namespace vx
