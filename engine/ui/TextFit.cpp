/*
 * Fits text by trial: Fit tries one font size after another, and for each has Wrap break the text
 * anew and measures the result. Wrap works in em, so the box width is divided by the size on the
 * way in and the widest line multiplied by it on the way out. BlockRect then places the finished
 * block in its rectangle.
 */
#include "engine/ui/TextFit.h"

#include <algorithm>

#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMetrics.h"

namespace vx {

namespace {
// Slack for float rounding: a text exactly as wide as its box fits.
constexpr float kTolerance = 0.01f; // reference pixels
} // namespace

int TextFit::Wrap(std::string_view text, float width, const TextMetrics& metrics, std::string& out, float& widest) {
  out.clear();
  widest = 0.0f;
  int lines = 0;
  // The bound is inclusive, so empty text still makes one empty line, and a trailing '\n' makes a
  // last empty one.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view paragraph = text.substr(start, end - start);
    // Greedy: each line takes words while they fit; a word wider than the box stands alone.
    std::size_t lineStart = 0;
    while (true) {
      std::size_t lineEnd = paragraph.size();
      float lineWidth = metrics.LineWidth(paragraph.substr(lineStart));
      if (lineWidth > width) {
        // `best` is the last space before which the line still fits, and `lineWidth` the width up
        // to it. With 1 em per character and width 5, "aa bbb cc" breaks at the first space, since
        // "aa bbb" is 6 wide. The first space is taken even when the word before it is too wide;
        // with no space left, the rest stays one line.
        std::size_t best = std::string_view::npos;
        for (std::size_t space = paragraph.find(' ', lineStart); space != std::string_view::npos;
             space = paragraph.find(' ', space + 1)) {
          const float w = metrics.LineWidth(paragraph.substr(lineStart, space - lineStart));
          if (w > width && best != std::string_view::npos) break;
          best = space;
          lineWidth = w;
          if (w > width) break;
        }
        if (best != std::string_view::npos) lineEnd = best;
      }
      if (lines > 0) out += '\n';
      out.append(paragraph.substr(lineStart, lineEnd - lineStart));
      widest = std::max(widest, lineWidth);
      ++lines;
      if (lineEnd >= paragraph.size()) break;
      // Skips the space broken at, so it neither starts the next line nor counts in a width.
      lineStart = lineEnd + 1;
    }
    start = end + 1;
  }
  return lines;
}

void TextFit::Fit(std::string_view text, glm::vec2 box, const TextFitStyle& style, const TextMetrics& metrics,
                  FittedText& out) {
  // A floor above the wanted size must not enlarge the text: size 20 with floor 24 stays at 20.
  const float floor = std::min(style.minFontSize, style.fontSize);
  float widest = 0.0f;
  for (float size = style.fontSize;; size = std::max(size - kStep, floor)) {
    // Single-line labels keep their text as it is (explicit breaks only): wrapping is what maxLines allows.
    const float wrapWidth = style.maxLines > 1 ? (box.x + kTolerance) / size : 1e30f;
    const int lines = Wrap(text, wrapWidth, metrics, out.text, widest);
    out.fontSize = size;
    out.extent = {widest * size, metrics.BlockHeight(lines) * size};
    // Wrap makes at least one line per explicit break plus one, so this holds only when wrapping
    // added none. "a\nb" may then take two lines with maxLines 1, but must still fit the box.
    const bool explicitOnly = std::count(text.begin(), text.end(), '\n') + 1 >= lines;
    out.fits = (lines <= style.maxLines || explicitOnly) && out.extent.x <= box.x + kTolerance &&
               out.extent.y <= box.y + kTolerance;
    if (out.fits || size <= floor) return;
  }
}

PixelRect TextFit::BlockRect(const FittedText& fitted, const PixelRect& rect, TextAlignment alignment) {
  const int column = AlignmentColumn(alignment);
  const int row = AlignmentRow(alignment);
  // Negative when the text overflows: centred text then sticks out equally on both sides.
  const glm::vec2 room = rect.size - fitted.extent;
  const glm::vec2 offset{column == 0   ? 0.0f
                         : column == 2 ? room.x
                                       : room.x * 0.5f,
                         row == 0   ? 0.0f
                         : row == 2 ? room.y
                                    : room.y * 0.5f};
  return {rect.min + offset, fitted.extent};
}

} // namespace vx
