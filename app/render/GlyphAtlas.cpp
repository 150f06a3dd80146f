/*
 * Turns a TrueType font into em-unit metrics and a packed sheet of distance-field glyphs. The
 * constructor reads advances and ASCII kerning for the whole coverage but bakes only the fallback;
 * Find bakes any other glyph on its first request, through Outline, BakeDistanceField and the
 * rectangle packer. Each bake widens the changed-row range, which TakeChangedRows hands over and
 * clears. Const calls therefore write shared caches, so they must not run concurrently. Measuring
 * a line needs only the metrics and bakes nothing.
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

#include "app/render/GlyphDistanceField.h"
#include "engine/platform/Log.h"
#include "engine/ui/Utf8.h"

namespace voltrix::app {

namespace {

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

constexpr int kAtlasWidth = 1024;  // pixels
constexpr int kAtlasHeight = 1024; // pixels: room for every glyph of the coverage
constexpr int kGap = 1;            // empty pixels right of and below each glyph, so none bleeds into the next

} // namespace

struct GlyphAtlas::Font {
  std::vector<std::uint8_t> bytes; // the font library reads the file from here for as long as the atlas lives
  stbtt_fontinfo info{};
  float scale = 0.0f; // font units to bake pixels
  stbrp_context packer{};
  std::vector<stbrp_node> nodes;
  bool full = false; // a glyph found no room: said once
};

GlyphAtlas::GlyphAtlas(std::span<const std::uint8_t> font) : _font(std::make_unique<Font>()) {
  Font& f = *_font;
  f.bytes.assign(font.begin(), font.end());
  // An empty file gets -1 without the library touching its data, and so fails the same test as an
  // unusable font.
  const int offset = f.bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(f.bytes.data(), 0);
  if (offset < 0 || stbtt_InitFont(&f.info, f.bytes.data(), offset) == 0)
    throw std::runtime_error("not a TrueType font");

  f.scale = stbtt_ScaleForMappingEmToPixels(&f.info, kBakePixelsPerEm);
  // Font units times toEm give em units. With 2048 units to the em, scale is 40/2048 and toEm
  // 1/2048, so an advance of 1024 becomes 0.5.
  const float toEm = f.scale / kBakePixelsPerEm;
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&f.info, &ascent, &descent, &lineGap);
  _ascent = static_cast<float>(ascent) * toEm;
  // The library gives descent as negative below the baseline; negating it keeps Descent()
  // positive.
  _descent = static_cast<float>(-descent) * toEm;
  _lineHeight = static_cast<float>(ascent - descent + lineGap) * toEm;

  for (const CodeRange& range : kCoverage) {
    for (char32_t cp = range.first; cp <= range.last; ++cp) {
      const int index = stbtt_FindGlyphIndex(&f.info, static_cast<int>(cp));
      // Index 0 is the font's missing-glyph entry. Leaving it out of the map is what sends Find
      // and Advance to the fallback.
      if (index == 0) continue;
      Entry entry;
      entry.index = index;
      int advance = 0, bearing = 0;
      stbtt_GetGlyphHMetrics(&f.info, index, &advance, &bearing);
      entry.glyph.advance = static_cast<float>(advance) * toEm;
      _glyphs.emplace(cp, entry);
    }
  }
  if (_glyphs.empty()) throw std::runtime_error("the font has none of the game's letters");

  _width = kAtlasWidth;
  _height = kAtlasHeight;
  _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), 0);
  // At least one node per column of packing width, which the packer needs to avoid running short.
  // It keeps pointers into this vector, so the vector must not be resized afterwards.
  f.nodes.resize(kAtlasWidth);
  // The top row and left column stay empty too: one gap pixel on every side of every glyph.
  stbrp_init_target(&f.packer, kAtlasWidth - kGap, kAtlasHeight - kGap, f.nodes.data(),
                    static_cast<int>(f.nodes.size()));

  auto question = _glyphs.find(U'?');
  // Pointers to the map's elements survive rehashing, and nothing is erased, so _fallback stays
  // valid.
  _fallback = question != _glyphs.end() ? &question->second : &_glyphs.begin()->second;
  // Needs the pixels and packer set up above. The fallback must be baked before any other glyph,
  // since Find returns it unchecked and a full atlas copies its quad.
  Bake(*_fallback);

  // Kerning by glyph index: the code points' lookups are done once, above.
  _asciiKerning.assign(kAsciiKerned * kAsciiKerned, 0.0f);
  int indices[kAsciiKerned] = {};
  for (char32_t cp = 0x20; cp < kAsciiKerned; ++cp) {
    const auto it = _glyphs.find(cp);
    indices[cp] = it != _glyphs.end() ? it->second.index : 0;
  }
  // Row is the left letter, column the right: 'A' then 'V' is 65 * 128 + 86 = 8406. Pairs with a
  // control code or a missing glyph stay 0.
  for (char32_t left = 0x20; left < kAsciiKerned; ++left)
    for (char32_t right = 0x20; right < kAsciiKerned; ++right)
      if (indices[left] != 0 && indices[right] != 0)
        _asciiKerning[left * kAsciiKerned + right] =
            static_cast<float>(stbtt_GetGlyphKernAdvance(&f.info, indices[left], indices[right])) * toEm;
}

// Defined here, where Font is complete, because unique_ptr needs the full type to delete it.
GlyphAtlas::~GlyphAtlas() = default;

// The glyph's outline as the distance field reads it.
std::vector<OutlineStep> GlyphAtlas::Outline(int index) const {
  stbtt_vertex* vertices = nullptr;
  const int count = stbtt_GetGlyphShape(&_font->info, index, &vertices);
  std::vector<OutlineStep> outline;
  outline.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    const stbtt_vertex& v = vertices[i];
    OutlineStep step;
    step.kind = v.type == STBTT_vmove    ? OutlineStep::Kind::Move
                : v.type == STBTT_vcurve ? OutlineStep::Kind::Curve
                : v.type == STBTT_vcubic ? OutlineStep::Kind::Cubic
                                         : OutlineStep::Kind::Line;
    // Still unscaled font units with y up; the distance field scales and flips them.
    step.to = glm::vec2(v.x, v.y);
    step.control = glm::vec2(v.cx, v.cy);
    step.control2 = glm::vec2(v.cx1, v.cy1);
    outline.push_back(step);
  }
  stbtt_FreeShape(&_font->info, vertices);
  return outline;
}

void GlyphAtlas::Bake(Entry& entry) const {
  // Set before the early returns, so a blank glyph or one without room is not tried again at every
  // Find.
  entry.baked = true;
  Font& f = *_font;
  DistanceFieldShape shape;
  shape.scale = f.scale;
  stbtt_GetGlyphBitmapBox(&f.info, entry.index, f.scale, f.scale, &shape.boxMin.x, &shape.boxMin.y, &shape.boxMax.x,
                          &shape.boxMax.y);
  shape.padding = kPadding;
  shape.onEdge = 128.0f;
  // 25.5 levels a pixel: five pixels outside the outline, 128 - 127.5 truncates to 0, so the field
  // fades out just within the padding.
  shape.valuePerPixel = kDistancePerPixel * 255.0f;
  const DistanceField sdf = BakeDistanceField(Outline(entry.index), shape);
  if (sdf.width == 0) return; // blank: a space
  const int width = sdf.width, height = sdf.height, xoff = sdf.offset.x, yoff = sdf.offset.y;
  stbrp_rect rect{0, width + kGap, height + kGap, 0, 0, 0};
  // A full atlas only silences the warning; later glyphs are still tried, as a smaller one may
  // fit.
  if (stbrp_pack_rects(&f.packer, &rect, 1) == 0) {
    if (!f.full) vx::Log::Warning("the glyph atlas is full: further letters show as the fallback");
    f.full = true;
    // Drawn as the fallback's quad, at its own advance.
    const float advance = entry.glyph.advance;
    entry.glyph = _fallback->glyph;
    entry.glyph.advance = advance;
    return;
  }
  // Shifts past the empty first column. A 20-pixel glyph packed at 0 fills columns 1 to 20, and
  // the next one beside it starts at 22.
  const int x = rect.x + kGap;
  const int y = rect.y + kGap;
  for (int row = 0; row < height; ++row)
    std::copy_n(sdf.values.begin() + row * width, width,
                _pixels.begin() + static_cast<std::ptrdiff_t>((y + row) * _width + x));

  const float toEm = 1.0f / kBakePixelsPerEm;
  const glm::vec2 texel(1.0f / static_cast<float>(_width), 1.0f / static_cast<float>(_height));
  entry.glyph.offset = glm::vec2(static_cast<float>(xoff), static_cast<float>(yoff)) * toEm;
  entry.glyph.size = glm::vec2(static_cast<float>(width), static_cast<float>(height)) * toEm;
  entry.glyph.uvMin = glm::vec2(static_cast<float>(x), static_cast<float>(y)) * texel;
  entry.glyph.uvMax = glm::vec2(static_cast<float>(x + width), static_cast<float>(y + height)) * texel;
  ++_baked;
  // Equal ends mean nothing is pending. Otherwise the range grows to span both: rows [1, 30) and
  // [60, 80) become [1, 80), untouched rows included.
  _changedRows = _changedRows.x == _changedRows.y
                     ? glm::ivec2(y, y + height)
                     : glm::ivec2(std::min(_changedRows.x, y), std::max(_changedRows.y, y + height));
}

// Taking clears the range, so a second caller would see no change. Rows taken before a Find that
// bakes lack that glyph.
glm::ivec2 GlyphAtlas::TakeChangedRows() const {
  const glm::ivec2 rows = _changedRows;
  _changedRows = glm::ivec2(0);
  return rows;
}

const Glyph& GlyphAtlas::Find(char32_t codePoint) const {
  const auto it = _glyphs.find(codePoint);
  if (it == _glyphs.end()) return _fallback->glyph;
  if (!it->second.baked) Bake(it->second);
  return it->second.glyph;
}

float GlyphAtlas::Advance(char32_t codePoint) const {
  const auto it = _glyphs.find(codePoint);
  return it != _glyphs.end() ? it->second.glyph.advance : _fallback->glyph.advance;
}

float GlyphAtlas::Kerning(char32_t left, char32_t right) const {
  if (left >= kAsciiKerned || right >= kAsciiKerned) return 0.0f;
  return _asciiKerning[left * kAsciiKerned + right];
}

float GlyphAtlas::LineWidth(std::string_view line) const {
  float width = 0.0f;
  // Code point 0 has no kerning in the table, so the first letter adds only its advance.
  char32_t previous = 0;
  for (std::size_t at = 0; at < line.size();) {
    const char32_t cp = vx::NextCodePoint(line, at);
    width += Kerning(previous, cp) + Advance(cp);
    previous = cp;
  }
  return width;
}

} // namespace voltrix::app
