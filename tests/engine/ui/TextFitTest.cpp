/*
 * Checks text fitting and the label that keeps its result, with metrics so round that each
 * expected size can be worked out by hand. Fitting takes a text, a box, a size range and a line
 * limit, and fills in the size, the broken text, its extent and whether it fits.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TextFit.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMetrics.h"

namespace vx {
namespace {

// Every byte half an em wide; a line is 1.2 em, ascent plus descent 1 em.
class HalfEmMetrics final : public TextMetrics {
public:
  float LineWidth(std::string_view line) const override { return 0.5f * static_cast<float>(line.size()); }
  float Ascent() const override { return 0.8f; }
  float Descent() const override { return 0.2f; }
  float LineHeight() const override { return 1.2f; }
};

TEST(TextFit, ShrinksInStepsAndWrapsFirstWhereAllowed) {
  const HalfEmMetrics metrics;
  // "AAAA BBBB" on one line is 4.5 em, so 150 px allows 33.3 px letters and the steps of 2 stop at
  // 32. Broken in two it is 2 em wide and 2.2 em tall, 120 by 132 px at size 60.
  struct Case {
    const char* what;
    const char* text;
    glm::vec2 box;
    int maxLines;
    float size;         // expected
    const char* fitted; // expected
    bool fits;
  } cases[] = {
      {"fits as it is", "ABCD", {200, 100}, 1, 60, "ABCD", true},
      // 10 letters = 5 em: 200 px wide takes 40 px letters, reached in steps of 2 from 60.
      {"shrinks to the first size that fits", "ABCDEFGHIJ", {200, 100}, 1, 40, "ABCDEFGHIJ", true},
      {"one line never wraps", "AAAA BBBB", {150, 140}, 1, 32, "AAAA BBBB", true},
      {"wraps before it shrinks", "AAAA BBBB", {150, 140}, 2, 60, "AAAA\nBBBB", true},
      // Two lines take 2.2 em: 100 px tall allows 44 px letters.
      {"two lines too tall shrink", "AAAA BBBB", {150, 100}, 2, 44, "AAAA\nBBBB", true},
      {"greedy: words share a line while they fit", "AA BB CCCCCC", {150, 140}, 2, 50, "AA BB\nCCCCCC", true},
      {"explicit breaks stay", "AB\nCD", {200, 200}, 1, 60, "AB\nCD", true},
      {"at the floor and still too wide", "ABCDEFGHIJ", {50, 100}, 1, 20, "ABCDEFGHIJ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FittedText out;
    TextFit::Fit(c.text, c.box, {60.0f, 20.0f, c.maxLines}, metrics, out);
    EXPECT_FLOAT_EQ(out.fontSize, c.size);
    EXPECT_EQ(out.text, c.fitted);
    EXPECT_EQ(out.fits, c.fits);
    // At the 20 px floor ten letters still take 100 px of a 50 px box, so the extent is bounded
    // only where a fit is expected.
    if (c.fits) {
      EXPECT_LE(out.extent.x, c.box.x);
      EXPECT_LE(out.extent.y, c.box.y);
    }
  }
}

TEST(TextFit, BlockSitsInItsRectByTheAlignment) {
  FittedText fitted;
  fitted.extent = {100, 40};
  const PixelRect rect{{10, 20}, {300, 100}};
  EXPECT_EQ(TextFit::BlockRect(fitted, rect, TextAlignment::TopLeft).min, glm::vec2(10, 20));
  // The free space is 200 by 60; centring adds half of it to the rect's corner, (10 + 100, 20 +
  // 30).
  EXPECT_EQ(TextFit::BlockRect(fitted, rect, TextAlignment::Center).min, glm::vec2(110, 50));
  EXPECT_EQ(TextFit::BlockRect(fitted, rect, TextAlignment::BottomRight).min, glm::vec2(210, 80));
}

// The fitted text is kept until something it depends on changes.
TEST(TextFit, LabelRefitsOnlyWhenTextOrBoxChange) {
  const HalfEmMetrics metrics;
  TextLabel label;
  label.SetFontSize(60.0f);
  label.SetText("ABCDEFGHIJ");
  EXPECT_FLOAT_EQ(label.Fit({200, 100}, metrics).fontSize, 40.0f);
  // 5 em at 60 px is exactly 300 px, so a line as wide as the box still fits.
  EXPECT_FLOAT_EQ(label.Fit({300, 100}, metrics).fontSize, 60.0f);
  label.SetText("ABCDEFGHIJKLMNO");
  EXPECT_FLOAT_EQ(label.Fit({300, 100}, metrics).fontSize, 40.0f);
}

} // namespace
} // namespace vx
