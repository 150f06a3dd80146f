/*
 * Bakes the font's glyphs into one single-channel distance-field picture and answers questions of
 * text layout from it. The constructor does all the work in a fixed order: read the font's
 * metrics, render each covered glyph, pack them, copy the pixels and compute texture coordinates,
 * then fill the kerning table. Afterwards Find, Kerning and LineWidth only look things up. Metrics
 * are kept in ems, so a caller multiplies them by its text size.
 */
#include "app/render/GlyphAtlas.h"

#include <algorithm>
#include <stdexcept>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// The packer first: the font library then uses it instead of its own fallback.
#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

#include "app/render/Utf8.h"

namespace voltrix::app {

namespace {

// Both ends are included; a single character has first equal to last.
struct CodeRange {
  char32_t first;
  char32_t last;
};

// What the game's texts may use: its locales' alphabets, typography and a few symbols for buttons.
constexpr CodeRange kCoverage[] = {
    {0x0020, 0x007E}, {0x00A0, 0x00FF}, {0x0100, 0x017F}, {0x0391, 0x03C9}, {0x0400, 0x045F}, {0x2010, 0x2027},
    {0x2030, 0x203A}, {0x20AC, 0x20AC}, {0x2190, 0x2195}, {0x2212, 0x2212}, {0x25A0, 0x25A1}, {0x25B2, 0x25BC},
    {0x25C0, 0x25C0}, {0x25CF, 0x25CF}, {0x2605, 0x2606}, {0x2665, 0x2665}, {0x266A, 0x266B}, {0x2699, 0x2699},
    {0x26A1, 0x26A1}, {0x2713, 0x2718}, {0xFFFD, 0xFFFD},
};

constexpr int kAtlasWidth = 1024;      // pixels; the height grows in powers of two to fit
constexpr int kFirstAtlasHeight = 128; // pixels
constexpr int kGap = 1;                // empty pixels right of and below each glyph, so none bleeds into the next

// A glyph between rendering and its place in the atlas. Width 0 marks one without ink, which Pack
// passes over but which still keeps its advance.
struct Baked {
  char32_t codePoint;
  int width = 0;
  int height = 0;
  int x = 0; // place in the atlas
  int y = 0;
  std::vector<std::uint8_t> pixels;
  Glyph glyph;
};

// Places every inked glyph in the atlas; returns the atlas height, the lowest power of two they fit in.
int Pack(std::vector<Baked>& baked) {
  std::vector<stbrp_rect> rects;
  for (std::size_t i = 0; i < baked.size(); ++i)
    if (baked[i].width > 0)
      rects.push_back({static_cast<int>(i), baked[i].width + kGap, baked[i].height + kGap, 0, 0, 0});
  // One node per pixel of width is enough for the packer to work at full precision.
  std::vector<stbrp_node> nodes(kAtlasWidth);
  for (int height = kFirstAtlasHeight;; height *= 2) {
    stbrp_context packer;
    // The top row and left column stay empty too: one gap pixel on every side of every glyph.
    stbrp_init_target(&packer, kAtlasWidth - kGap, height - kGap, nodes.data(), static_cast<int>(nodes.size()));
    // A zero result means that some rectangle did not fit. The next round starts over with an
    // empty packer of twice the height: 128, 256, 512 and so on.
    if (stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size())) == 0) continue;
    for (const stbrp_rect& r : rects) {
      // Blank glyphs have no rectangle, so positions in the two lists differ; the id leads back to
      // the right entry.
      Baked& b = baked[static_cast<std::size_t>(r.id)];
      b.x = r.x + kGap;
      b.y = r.y + kGap;
    }
    return height;
  }
}

} // namespace

GlyphAtlas::GlyphAtlas(std::span<const std::uint8_t> font) {
  stbtt_fontinfo info;
  // An empty span is caught first, as the library would read from its data pointer.
  const int offset = font.empty() ? -1 : stbtt_GetFontOffsetForIndex(font.data(), 0);
  if (offset < 0 || stbtt_InitFont(&info, font.data(), offset) == 0) throw std::runtime_error("not a TrueType font");

  // scale turns font units into bake pixels, and toEm turns those into ems, so the bake size
  // cancels out. In a font of 2048 units per em, an advance of 1024 becomes 0.5.
  const float scale = stbtt_ScaleForMappingEmToPixels(&info, kBakePixelsPerEm);
  const float toEm = 1.0f / kBakePixelsPerEm;
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  _ascent = static_cast<float>(ascent) * scale * toEm;
  // The library gives the descent as a negative number below the baseline; it is stored as a
  // positive distance.
  _descent = static_cast<float>(-descent) * scale * toEm;
  _lineHeight = static_cast<float>(ascent - descent + lineGap) * scale * toEm;

  std::vector<Baked> baked;
  for (const CodeRange& range : kCoverage) {
    for (char32_t cp = range.first; cp <= range.last; ++cp) {
      const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
      // Index 0 is the font's "missing glyph". Leaving it out lets Find return the fallback
      // instead.
      if (index == 0) continue;
      Baked b;
      b.codePoint = cp;
      int advance = 0, bearing = 0;
      stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
      b.glyph.advance = static_cast<float>(advance) * scale * toEm;
      int xoff = 0, yoff = 0;
      // The value 128 marks the outline, with higher values inside and lower ones outside. Width
      // and height include kPadding on each side, and the offset leads from the pen position to
      // the picture's top-left corner.
      unsigned char* sdf = stbtt_GetGlyphSDF(&info, scale, index, kPadding, 128, kDistancePerPixel * 255.0f, &b.width,
                                             &b.height, &xoff, &yoff);
      if (sdf != nullptr) {
        b.pixels.assign(sdf, sdf + static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height));
        stbtt_FreeSDF(sdf, nullptr);
        b.glyph.offset = glm::vec2(static_cast<float>(xoff), static_cast<float>(yoff)) * toEm;
        b.glyph.size = glm::vec2(static_cast<float>(b.width), static_cast<float>(b.height)) * toEm;
      } else {
        b.width = b.height = 0; // blank: a space
      }
      baked.push_back(std::move(b));
    }
  }
  if (baked.empty()) throw std::runtime_error("the font has none of the game's letters");

  _width = kAtlasWidth;
  _height = Pack(baked);
  _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), 0);

  // Texture coordinates depend on the final height, so they can only be computed once Pack has
  // returned.
  const glm::vec2 texel(1.0f / static_cast<float>(_width), 1.0f / static_cast<float>(_height));
  for (Baked& b : baked) {
    for (int row = 0; row < b.height; ++row)
      std::copy_n(b.pixels.begin() + row * b.width, b.width,
                  _pixels.begin() + static_cast<std::ptrdiff_t>((b.y + row) * _width + b.x));
    b.glyph.uvMin = glm::vec2(static_cast<float>(b.x), static_cast<float>(b.y)) * texel;
    b.glyph.uvMax = glm::vec2(static_cast<float>(b.x + b.width), static_cast<float>(b.y + b.height)) * texel;
    _glyphs.emplace(b.codePoint, b.glyph);
  }
  // The fallback points into _glyphs, so it is chosen after the last insertion. begin() is valid
  // because an empty set has already thrown.
  auto question = _glyphs.find(U'?');
  _fallback = question != _glyphs.end() ? &question->second : &_glyphs.begin()->second;

  // A flat table, one row per left character. Entries for control characters stay 0, including
  // code 0, which LineWidth uses as the character before the first.
  _asciiKerning.assign(kAsciiKerned * kAsciiKerned, 0.0f);
  for (char32_t left = 0x20; left < kAsciiKerned; ++left)
    for (char32_t right = 0x20; right < kAsciiKerned; ++right)
      _asciiKerning[left * kAsciiKerned + right] =
          static_cast<float>(stbtt_GetCodepointKernAdvance(&info, static_cast<int>(left), static_cast<int>(right))) *
          scale * toEm;
}

const Glyph& GlyphAtlas::Find(char32_t codePoint) const {
  const auto it = _glyphs.find(codePoint);
  return it != _glyphs.end() ? it->second : *_fallback;
}

float GlyphAtlas::Kerning(char32_t left, char32_t right) const {
  if (left >= kAsciiKerned || right >= kAsciiKerned) return 0.0f;
  return _asciiKerning[left * kAsciiKerned + right];
}

float GlyphAtlas::LineWidth(std::string_view line) const {
  float width = 0.0f;
  char32_t previous = 0;
  // NextCodePoint moves `at` past the character it reads, so the loop has no step of its own. An
  // empty line gives 0.
  for (std::size_t at = 0; at < line.size();) {
    const char32_t cp = NextCodePoint(line, at);
    width += Kerning(previous, cp) + Find(cp).advance;
    previous = cp;
  }
  return width;
}

} // namespace voltrix::app
