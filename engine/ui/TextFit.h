#pragma once
// TextFit: a label's text made to fit its rectangle. From the label's font size down to its floor, in steps
// of kStep reference pixels, the first size at which the text fits wins: wrapped at spaces onto at most
// `maxLines` lines (explicit '\n' breaks always count), no line wider than the box and the block of lines
// no taller. Wrapping comes before shrinking: a label allowed two lines breaks before it gets smaller.
// When even the floor does not fit, the floor is used and `fits` says so (the content's fault, which
// the layout tests report).

#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/ui/PixelRect.h"

namespace vx {

class TextMetrics;
enum class TextAlignment;

struct TextFitStyle {
  float fontSize = 48.0f;    // reference pixels, the size wanted
  float minFontSize = 24.0f; // reference pixels, the floor
  int maxLines = 1;
};

struct FittedText {
  std::string text;       // the label's text with '\n' where it wraps
  float fontSize = 0.0f;  // reference pixels
  glm::vec2 extent{0.0f}; // widest line and block height at that size, reference pixels
  bool fits = true;
};

class TextFit {
public:
  static constexpr float kStep = 2.0f; // reference pixels per shrinking step

  static void Fit(std::string_view text, glm::vec2 box, const TextFitStyle& style, const TextMetrics& metrics,
                  FittedText& out);
  // Where the block of fitted text sits inside `rect` by the alignment (what the drawing side fills).
  static PixelRect BlockRect(const FittedText& fitted, const PixelRect& rect, TextAlignment alignment);

private:
  // Breaks `text` greedily at spaces so lines stay within `width` em; returns the line count and the
  // widest line (em) through `widest`.
  static int Wrap(std::string_view text, float width, const TextMetrics& metrics, std::string& out, float& widest);
};

} // namespace vx
