/*
 * Adds up a line's advances and kerning, letter by letter from its UTF-8 text, in ems rather than
 * pixels.
 */
#include "app/render/TextLayout.h"

namespace voltrix::app {

float LineWidth(const GlyphAtlas& atlas, std::string_view line) {
  float width = 0.0f;
  char32_t previous = 0;
  for (std::size_t at = 0; at < line.size();) {
    const char32_t cp = NextCodePoint(line, at);
    width += atlas.Kerning(previous, cp) + atlas.Find(cp).advance;
    previous = cp;
  }
  return width;
}

} // namespace voltrix::app
