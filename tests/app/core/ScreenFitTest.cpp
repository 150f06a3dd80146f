/*
 * Checks how FitScreen places the game in a framebuffer and what remains of the safe area inside
 * that viewport, and how InsetsInPixels scales insets. Shapes from 3:4 to 9:21 are filled; others
 * get bars, which use up insets they cover.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "app/core/ScreenFit.h"

namespace voltrix::app {
namespace {

struct Case {
  const char* name;
  glm::ivec2 framebuffer;
  vx::ScreenInsets safeArea;
  Viewport viewport;
  vx::ScreenInsets inside; // the game's safe area
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ScreenFitting : public ::testing::TestWithParam<Case> {};

TEST_P(ScreenFitting, FillsPortraitShapesAndBarsTheRest) {
  const Case& c = GetParam();
  const ScreenFit fit = FitScreen(c.framebuffer, c.safeArea);
  EXPECT_EQ(fit.viewport.x, c.viewport.x);
  EXPECT_EQ(fit.viewport.y, c.viewport.y);
  EXPECT_EQ(fit.viewport.width, c.viewport.width);
  EXPECT_EQ(fit.viewport.height, c.viewport.height);
  EXPECT_EQ(fit.safeArea, c.inside);
}

// Landscape: 1080 * 3 / 4 = 810 wide, and (1920 - 810) / 2 = 555 on each side, more than the 120
// notch. Too long: 900 * 21 / 9 = 2100 high, with bars of 150 that cover both 90 and 60. An odd
// remainder rounds down: (1001 - 750) / 2 gives 125.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ScreenFitting,
    ::testing::Values(Case{"Tablet3x4", {1536, 2048}, {}, {0, 0, 1536, 2048}, {}},
                      Case{"Phone9x16", {1080, 1920}, {}, {0, 0, 1080, 1920}, {}},
                      Case{"Phone20x9WithCutOuts", {1080, 2400}, {90, 0, 60, 0}, {0, 0, 1080, 2400}, {90, 0, 60, 0}},
                      Case{"Phone9x21", {1080, 2520}, {}, {0, 0, 1080, 2520}, {}},
                      // Landscape: the 3:4 game at full height; a notch on the left lies in the bar.
                      Case{"Landscape", {1920, 1080}, {0, 0, 0, 120}, {555, 0, 810, 1080}, {}},
                      // Longer than 9:21: bars above and below, which take the notch's place.
                      Case{"LongerThan9x21", {900, 2400}, {90, 0, 60, 0}, {0, 150, 900, 2100}, {0, 0, 0, 0}},
                      Case{"OddLandscape", {1001, 1000}, {}, {125, 0, 750, 1000}, {}},
                      Case{"Minimised", {0, 960}, {}, {0, 0, 0, 0}, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ScreenFit, InsetsInPointsBecomeFramebufferPixels) {
  EXPECT_EQ(InsetsInPixels({45, 0, 30, 10}, {540, 960}, {1080, 1920}), (vx::ScreenInsets{90, 0, 60, 20}));
  // A window of zero size offers no scale to divide by, so the insets come back unchanged.
  EXPECT_EQ(InsetsInPixels({45, 0, 30, 10}, {0, 0}, {1080, 1920}), (vx::ScreenInsets{45, 0, 30, 10}));
}

} // namespace
} // namespace voltrix::app
