#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/core/Options.h"
#include "app/render/FontFile.h"
#include "app/render/GlyphAtlas.h"
#include "app/render/TextLayout.h"
#include "engine/platform/Json.h"

namespace voltrix::app {
namespace {

// The default font, baked once for the whole suite (the bake takes a moment).
class TextLayoutTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { atlas = std::make_unique<GlyphAtlas>(ReadFontFile(FontFile(Options{}))); }
  static void TearDownTestSuite() { atlas.reset(); }

  struct Bounds {
    glm::vec2 min{1e9f};
    glm::vec2 max{-1e9f};
    int letters = 0;
  };
  static Bounds LayOut(std::string_view text, const vx::PixelRect& rect, float size, vx::TextAlignment alignment) {
    Bounds b;
    LayOutText(*atlas, text, rect, size, alignment, [&](const PlacedLetter& l) {
      b.min = glm::min(b.min, l.min);
      b.max = glm::max(b.max, l.max);
      ++b.letters;
    });
    return b;
  }

  static inline std::unique_ptr<GlyphAtlas> atlas;
};

TEST_F(TextLayoutTest, AlignmentPlacesTheTextInItsCornerOrMiddle) {
  using A = vx::TextAlignment;
  const vx::PixelRect rect{{100.0f, 50.0f}, {600.0f, 300.0f}};
  constexpr float size = 40.0f;
  // Column: 0 left, 1 middle, 2 right; row: 0 top, 1 middle, 2 bottom.
  const struct {
    A alignment;
    int column, row;
  } cases[] = {{A::TopLeft, 0, 0}, {A::Top, 1, 0},        {A::TopRight, 2, 0}, {A::Left, 0, 1},       {A::Center, 1, 1},
               {A::Right, 2, 1},   {A::BottomLeft, 0, 2}, {A::Bottom, 1, 2},   {A::BottomRight, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    // Capitals only: no descenders, so the ink sits between the baseline and the cap height.
    const Bounds b = LayOut("HELLO", rect, size, c.alignment);
    ASSERT_EQ(b.letters, 5);
    const glm::vec2 inkCentre = (b.min + b.max) * 0.5f;
    // How far the ink is from where the alignment puts it: the side bearings, and the room above the
    // capitals or below the baseline, are all it may be off.
    const float offX = c.column == 0   ? b.min.x - rect.min.x
                       : c.column == 2 ? rect.Max().x - b.max.x
                                       : inkCentre.x - rect.Center().x;
    const float offY = c.row == 0   ? b.min.y - rect.min.y
                       : c.row == 2 ? rect.Max().y - b.max.y
                                    : inkCentre.y - rect.Center().y;
    EXPECT_NEAR(offX, 0.0f, 0.15f * size);
    EXPECT_NEAR(offY, 0.0f, 0.3f * size);
  }
}

TEST_F(TextLayoutTest, LinesBreakAtNewlinesOneLineHeightApart) {
  const vx::PixelRect rect{{0.0f, 0.0f}, {400.0f, 400.0f}};
  const Bounds one = LayOut("II", rect, 50.0f, vx::TextAlignment::TopLeft);
  const Bounds two = LayOut("II\nII", rect, 50.0f, vx::TextAlignment::TopLeft);
  EXPECT_EQ(two.letters, 4);
  EXPECT_FLOAT_EQ(two.min.y, one.min.y) << "the first line stays where it was";
  EXPECT_NEAR(two.max.y - one.max.y, atlas->LineHeight() * 50.0f, 1.0f);
  // Centred, the block of two lines moves up by half a line.
  const Bounds centredOne = LayOut("II", rect, 50.0f, vx::TextAlignment::Center);
  const Bounds centredTwo = LayOut("II\nII", rect, 50.0f, vx::TextAlignment::Center);
  EXPECT_NEAR(centredOne.min.y - centredTwo.min.y, atlas->LineHeight() * 25.0f, 1.0f);
}

// A locale whose letters the atlas lacks would show question marks.
TEST_F(TextLayoutTest, AtlasHasEveryLetterOfTheStringTables) {
  const Glyph& fallback = atlas->Find(U'?');
  const std::filesystem::path tables = std::filesystem::path(VOLTRIX_ASSETS_DIR) / "Localization";
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(tables)) {
    if (entry.path().extension() != ".json") continue;
    const std::string text = vx::LoadJsonFile(entry.path()).dump();
    for (std::size_t at = 0; at < text.size();) {
      const char32_t cp = vx::NextCodePoint(text, at);
      if (cp == U'?' || cp < 0x20) continue;
      EXPECT_NE(&atlas->Find(cp), &fallback) << entry.path() << ": U+" << std::hex << static_cast<unsigned>(cp);
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

} // namespace
} // namespace voltrix::app
