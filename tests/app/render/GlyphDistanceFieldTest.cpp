#include "app/render/GlyphDistanceField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/core/Options.h"
#include "app/render/FontFile.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace voltrix::app {
namespace {

constexpr float kPixelsPerEm = 40.0f;
constexpr int kPadding = 5;
constexpr float kOnEdge = 128.0f;
constexpr float kValuePerPixel = 25.5f;

// The game's font, read by the font library itself: its outlines, and its own exact (and slow) distance
// field as the reference to hold ours to.
class GlyphDistanceFieldTest : public ::testing::Test {
protected:
  void SetUp() override {
    _font = ReadFontFile(FontFile(Options{}));
    ASSERT_NE(stbtt_InitFont(&_info, _font.data(), stbtt_GetFontOffsetForIndex(_font.data(), 0)), 0);
    _scale = stbtt_ScaleForMappingEmToPixels(&_info, kPixelsPerEm);
  }

  DistanceField Ours(int glyph) const {
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(&_info, glyph, &vertices);
    std::vector<OutlineStep> outline;
    for (int i = 0; i < count; ++i) {
      const stbtt_vertex& v = vertices[i];
      const auto kind = v.type == STBTT_vmove    ? OutlineStep::Kind::Move
                        : v.type == STBTT_vcurve ? OutlineStep::Kind::Curve
                                                 : OutlineStep::Kind::Line;
      outline.push_back({kind, glm::vec2(v.x, v.y), glm::vec2(v.cx, v.cy), glm::vec2(0.0f)});
    }
    stbtt_FreeShape(&_info, vertices);
    DistanceFieldShape shape;
    shape.scale = _scale;
    stbtt_GetGlyphBitmapBox(&_info, glyph, _scale, _scale, &shape.boxMin.x, &shape.boxMin.y, &shape.boxMax.x,
                            &shape.boxMax.y);
    shape.padding = kPadding;
    shape.onEdge = kOnEdge;
    shape.valuePerPixel = kValuePerPixel;
    return BakeDistanceField(outline, shape);
  }

  std::vector<std::uint8_t> _font;
  stbtt_fontinfo _info{};
  float _scale = 0.0f;
};

// Straight and curved strokes, holes, thin serifs and points, dots apart from their letters, in each of the
// game's alphabets and its symbols: every pixel within one level of the exact field, a tenth of one on
// average (the flattened outline strays a hundredth of a pixel from the curves).
TEST_F(GlyphDistanceFieldTest, MatchesTheExactFieldOfEveryKindOfGlyph) {
  for (const char32_t cp : {U'A', U'a', U'O', U'g', U'i', U'%', U'@', U'&', U'8', U'ß',
                            U'é', U'Ж', U'ф', U'Ω', U'λ', U'€', U'♥', U'⚙', U'✔', U'→'}) {
    const int glyph = stbtt_FindGlyphIndex(&_info, static_cast<int>(cp));
    ASSERT_NE(glyph, 0) << "U+" << std::hex << static_cast<int>(cp);
    int width = 0, height = 0, x = 0, y = 0;
    unsigned char* exact = stbtt_GetGlyphSDF(&_info, _scale, glyph, kPadding, static_cast<unsigned char>(kOnEdge),
                                             kValuePerPixel, &width, &height, &x, &y);
    ASSERT_NE(exact, nullptr);
    const DistanceField ours = Ours(glyph);
    const std::string which = "U+" + std::to_string(static_cast<int>(cp));
    ASSERT_EQ(ours.width, width) << which;
    ASSERT_EQ(ours.height, height) << which;
    EXPECT_EQ(ours.offset, glm::ivec2(x, y)) << which;
    int worst = 0;
    long total = 0;
    for (int i = 0; i < width * height; ++i) {
      const int difference = std::abs(static_cast<int>(ours.values[static_cast<std::size_t>(i)]) - exact[i]);
      worst = std::max(worst, difference);
      total += difference;
    }
    stbtt_FreeSDF(exact, nullptr);
    EXPECT_LE(worst, 1) << which;
    EXPECT_LE(static_cast<double>(total) / (width * height), 0.15) << which;
  }
}

// A font of cubic curves (the font library reads those too): a disc of four, whose distances are known.
TEST(GlyphDistanceField, ADiscOfCubicCurvesHasTheDistancesOfACircle) {
  constexpr float r = 100.0f, k = 0.5523f * r; // font units; the control points of a quarter circle
  const OutlineStep disc[] = {
      {OutlineStep::Kind::Move, {r, 0}},
      {OutlineStep::Kind::Cubic, {0, r}, {r, k}, {k, r}},
      {OutlineStep::Kind::Cubic, {-r, 0}, {-k, r}, {-r, k}},
      {OutlineStep::Kind::Cubic, {0, -r}, {-r, -k}, {-k, -r}},
      {OutlineStep::Kind::Cubic, {r, 0}, {k, -r}, {r, -k}},
  };
  DistanceFieldShape shape;
  shape.scale = 0.1f; // the disc is 20 pixels across
  shape.boxMin = glm::ivec2(-10);
  shape.boxMax = glm::ivec2(10);
  shape.padding = kPadding;
  shape.onEdge = kOnEdge;
  shape.valuePerPixel = kValuePerPixel;
  const DistanceField field = BakeDistanceField(disc, shape);
  ASSERT_EQ(field.width, 30);
  ASSERT_EQ(field.height, 30);
  EXPECT_EQ(field.offset, glm::ivec2(-15));
  for (int y = 0; y < field.height; ++y)
    for (int x = 0; x < field.width; ++x) {
      const glm::vec2 centre = glm::vec2(field.offset) + glm::vec2(x, y) + 0.5f;
      const float exact =
          std::floor(std::clamp(kOnEdge + kValuePerPixel * (10.0f - glm::length(centre)), 0.0f, 255.0f));
      ASSERT_NEAR(field.values[static_cast<std::size_t>(y * field.width + x)], exact, 1.0f) << x << ", " << y;
    }
}

// A glyph that draws nothing (a space) has an empty field, as a space has no quad.
TEST_F(GlyphDistanceFieldTest, AGlyphWithoutOutlineHasNoField) {
  const DistanceField space = Ours(stbtt_FindGlyphIndex(&_info, ' '));
  EXPECT_EQ(space.width, 0);
  EXPECT_TRUE(space.values.empty());
}

} // namespace
} // namespace voltrix::app
