/*
 * Checks the steering planner on small road layouts, each with a range in which the planned
 * sideways position must fall. The hero's size, the speeds and the road's edges are the same for
 * all cases, and the ranges are worked out from them, so changing one means recomputing the
 * ranges.
 */
#include "app/autoplay/SteeringPlanner.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace voltrix::app {
namespace {

using Kind = RoadThing::Kind;

// Turns a centre and width into left and right edges: centre 5 with width 1.6 spans 4.2 to 5.8.
RoadThing Thing(Kind kind, float centreX, float distance, float width = 1.6f, float length = 1.6f) {
  return {kind, centreX - width * 0.5f, centreX + width * 0.5f, distance, length};
}

struct PlanCase {
  const char* name;
  float heroX;
  std::vector<RoadThing> ahead;
  float wantMin; // the plan lands in [wantMin, wantMax]: for an item, where the robot's body meets it
  float wantMax;
};

// Makes GoogleTest print the case's name rather than its raw bytes when a case fails.
void PrintTo(const PlanCase& c, std::ostream* out) { *out << c.name; }

class PlanSteeringTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanSteeringTest, HeadsWhereAPlayerWould) {
  const PlanCase& c = GetParam();
  SteeringSituation s;
  s.heroX = c.heroX;
  s.heroHalfWidth = 0.7f;
  s.sideSpeed = 16.0f;
  s.roadSpeed = 20.0f;
  s.roadMinX = -11.0f;
  s.roadMaxX = 11.0f;
  s.ahead = c.ahead;
  const float planned = PlanSteering(s, c.heroX);
  EXPECT_GE(planned, c.wantMin);
  EXPECT_LE(planned, c.wantMax);
}

// A range for an item is its span widened by the half width 0.7: a battery at 5 gives 4.2 - 0.7 =
// 3.5 to 5.8 + 0.7 = 6.5. The unreachable battery is 2 ahead, which at speed 20 leaves 0.1 s, or
// 1.6 sideways at speed 16, while meeting it takes 8.5. On the road's right side the limit is 11 -
// 0.7 = 10.3.
INSTANTIATE_TEST_SUITE_P(
    Road, PlanSteeringTest,
    ::testing::Values(
        PlanCase{"stays put on an empty road", 2.0f, {}, 2.0f, 2.0f},
        PlanCase{"leaves a trap zone's lane by its nearer side", 0.5f, {Thing(Kind::Trap, 0.0f, 20.0f, 4.0f, 3.0f)}, 2.95f, 4.0f},
        PlanCase{"fetches a battery in reach", 0.0f, {Thing(Kind::Battery, 5.0f, 20.0f)}, 3.5f, 6.5f},
        PlanCase{"prefers a booster to a battery", 0.0f,
                 {Thing(Kind::Battery, -5.0f, 20.0f), Thing(Kind::Booster, 5.0f, 20.0f)}, 3.5f, 6.5f},
        PlanCase{"lets a battery behind a trap zone go", 0.0f,
                 {Thing(Kind::Trap, 5.0f, 10.0f, 4.0f, 3.0f), Thing(Kind::Battery, 5.0f, 20.0f)}, -1.0f, 2.3f},
        PlanCase{"does not chase what it cannot reach", 0.0f,
                 {Thing(Kind::Battery, 10.0f, 2.0f), Thing(Kind::Battery, -2.0f, 12.0f)}, -3.5f, -0.5f},
        PlanCase{"stays on the road", 10.5f, {Thing(Kind::Battery, 12.0f, 20.0f)}, 9.0f, 10.3f}));

} // namespace
} // namespace voltrix::app
