#include "app/render/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/core/Options.h"
#include "app/render/FontFile.h"

namespace voltrix::app {
namespace {

struct PixelRect {
  int x0, y0, x1, y1; // x1, y1 exclusive
};

// Glyphs packed into the atlas sit inside it and apart, with an empty pixel between any two, so that
// filtering at a quad's edge never reads a neighbour.
TEST(GlyphAtlas, PackedGlyphsStayInsideAndApart) {
  const GlyphAtlas atlas(ReadFontFile(FontFile(Options{})));
  EXPECT_EQ(atlas.Height() & (atlas.Height() - 1), 0) << "a power of two";

  const Glyph& fallback = atlas.Find(U'?');
  std::vector<PixelRect> rects;
  for (char32_t cp = 0x20; cp < 0x500; ++cp) {
    const Glyph& g = atlas.Find(cp);
    if ((&g == &fallback && cp != U'?') || g.size.x == 0.0f) continue;
    rects.push_back({static_cast<int>(std::lround(g.uvMin.x * static_cast<float>(atlas.Width()))),
                     static_cast<int>(std::lround(g.uvMin.y * static_cast<float>(atlas.Height()))),
                     static_cast<int>(std::lround(g.uvMax.x * static_cast<float>(atlas.Width()))),
                     static_cast<int>(std::lround(g.uvMax.y * static_cast<float>(atlas.Height())))});
  }
  ASSERT_GT(rects.size(), 300u);
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const PixelRect& a = rects[i];
    ASSERT_TRUE(a.x0 >= 1 && a.y0 >= 1 && a.x1 < atlas.Width() && a.y1 < atlas.Height()) << "glyph " << i;
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      const PixelRect& b = rects[j];
      const bool apart = a.x1 < b.x0 || b.x1 < a.x0 || a.y1 < b.y0 || b.y1 < a.y0;
      ASSERT_TRUE(apart) << "glyphs " << i << " and " << j << " touch or overlap";
    }
  }
}

// A glyph is baked when a text first draws it, once, and its rows are handed on for the texture's copy;
// measuring a text bakes nothing.
TEST(GlyphAtlas, BakesAGlyphWhenATextFirstDrawsIt) {
  const GlyphAtlas atlas(ReadFontFile(FontFile(Options{})));
  EXPECT_EQ(atlas.BakedCount(), 1u) << "only the fallback, at start";
  atlas.TakeChangedRows();
  EXPECT_GT(atlas.LineWidth("Жук"), 0.0f);
  EXPECT_EQ(atlas.BakedCount(), 1u) << "measured, not drawn";

  const Glyph& zhe = atlas.Find(U'Ж');
  EXPECT_EQ(atlas.BakedCount(), 2u);
  const glm::ivec2 rows = atlas.TakeChangedRows();
  const int top = static_cast<int>(std::lround(zhe.uvMin.y * static_cast<float>(atlas.Height())));
  const int bottom = static_cast<int>(std::lround(zhe.uvMax.y * static_cast<float>(atlas.Height())));
  EXPECT_LE(rows.x, top);
  EXPECT_GE(rows.y, bottom);
  int inked = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < atlas.Width(); ++x)
      inked += atlas.Pixels()[static_cast<std::size_t>(y * atlas.Width() + x)] > 128 ? 1 : 0;
  EXPECT_GT(inked, 20) << "the letter's inside is in the atlas";
  EXPECT_EQ(atlas.TakeChangedRows().x, atlas.TakeChangedRows().y) << "handed on once";

  EXPECT_EQ(&atlas.Find(U'Ж'), &zhe);
  EXPECT_EQ(atlas.BakedCount(), 2u) << "baked once";
  EXPECT_EQ(atlas.Find(U'\u4E2D').uvMin, atlas.Find(U'?').uvMin) << "outside the coverage: the fallback";
}

} // namespace
} // namespace voltrix::app
