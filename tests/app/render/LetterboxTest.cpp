#include <gtest/gtest.h>

#include <ostream>

#include "app/render/Letterbox.h"

namespace voltrix::app {
namespace {

struct Case {
  int width, height;
  Viewport expected;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.width << " x " << c.height; }

class Letterboxing : public ::testing::TestWithParam<Case> {};

TEST_P(Letterboxing, FitsTheLargestCentredPortrait) {
  const Case& c = GetParam();
  const Viewport v = FitLetterbox(c.width, c.height);
  EXPECT_EQ(v.x, c.expected.x);
  EXPECT_EQ(v.y, c.expected.y);
  EXPECT_EQ(v.width, c.expected.width);
  EXPECT_EQ(v.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Letterboxing,
                         ::testing::Values(Case{540, 960, {0, 0, 540, 960}},      // the reference shape: no bars
                                           Case{1080, 960, {270, 0, 540, 960}},   // landscape: bars at the sides
                                           Case{540, 1200, {0, 120, 540, 960}},   // taller phone: bars above and below
                                           Case{1001, 1000, {219, 0, 562, 1000}}, // odd sizes round down, stay centred
                                           Case{0, 960, {0, 0, 0, 0}}));          // minimised: nothing to draw

} // namespace
} // namespace voltrix::app
