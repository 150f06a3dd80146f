#pragma once
// TextLayout: where the letters of a label go. Lines break at '\n' only; each line is placed by the
// label's alignment inside its rectangle, and the block of lines as a whole likewise, top to bottom.
// Baselines land on whole pixels so small text stays crisp.

#include <cmath>
#include <glm/glm.hpp>
#include <string_view>

#include "app/render/GlyphAtlas.h"
#include "engine/ui/PixelRect.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Utf8.h"

namespace voltrix::app {

struct PlacedLetter {
  glm::vec2 min; // pixels
  glm::vec2 max;
  const Glyph* glyph;
};

// Calls `place(const PlacedLetter&)` for every visible letter of `text`, laid out inside `rect` (pixels)
// with letters `size` pixels to the em.
template <class Place>
void LayOutText(const GlyphAtlas& atlas, std::string_view text, const vx::PixelRect& rect, float size,
                vx::TextAlignment alignment, Place&& place) {
  const int column = vx::AlignmentColumn(alignment);
  const int row = vx::AlignmentRow(alignment);
  std::size_t lines = 1;
  for (char c : text)
    lines += c == '\n' ? 1 : 0;
  const float blockHeight = atlas.BlockHeight(static_cast<int>(lines)) * size;
  const float top = row == 0   ? rect.min.y
                    : row == 2 ? rect.Max().y - blockHeight
                               : rect.Center().y - blockHeight * 0.5f;

  float baseline = top + atlas.Ascent() * size;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    const float width = atlas.LineWidth(line) * size;
    float pen = column == 0 ? rect.min.x : column == 2 ? rect.Max().x - width : rect.Center().x - width * 0.5f;
    const float y = std::round(baseline);
    pen = std::round(pen);
    char32_t previous = 0;
    for (std::size_t at = 0; at < line.size();) {
      const char32_t cp = vx::NextCodePoint(line, at);
      pen += atlas.Kerning(previous, cp) * size;
      const Glyph& glyph = atlas.Find(cp);
      if (glyph.size.x > 0.0f) {
        const glm::vec2 min = glm::vec2(pen, y) + glyph.offset * size;
        place(PlacedLetter{min, min + glyph.size * size, &glyph});
      }
      pen += glyph.advance * size;
      previous = cp;
    }
    baseline += atlas.LineHeight() * size;
    start = end + 1;
  }
}

} // namespace voltrix::app
