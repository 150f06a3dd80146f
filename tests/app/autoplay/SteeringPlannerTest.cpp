/*
 * Tests the steering planner in two ways. A table of small roads goes through PlanSteering, and
 * each planned place must fall within a range. Then a plain reference inside the test scores each
 * candidate place on its own, and one SteeringPlanner, reused over 300 random roads, must return
 * exactly the same float. The things on a road must be sorted by distance, since the reference
 * stops at the first one too far ahead.
 */
#include "app/autoplay/SteeringPlanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <vector>

namespace voltrix::app {
namespace {

using Kind = RoadThing::Kind;

// Turns a centre and a width into edges: centre 0 and width 4 give -2 to 2. The distance is to the
// near end; the length lies beyond it.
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

// GoogleTest finds this by argument lookup and shows the case's name in a failure instead of its
// raw bytes.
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
  // The previous plan is the hero's own place, so no earlier target pulls on the result.
  const float planned = PlanSteering(s, c.heroX);
  EXPECT_GE(planned, c.wantMin);
  EXPECT_LE(planned, c.wantMax);
}

// The bounds follow from the half width of 0.7. Clearing a trap that ends at 2 takes 2 + 0.7 + a
// margin of 0.25 = 2.95; a battery from 4.2 to 5.8 is touched from 3.5 to 6.5; the road's edge at
// 11 leaves 10.3.
INSTANTIATE_TEST_SUITE_P(
    Road, PlanSteeringTest,
    ::testing::Values(PlanCase{"stays put on an empty road", 2.0f, {}, 2.0f, 2.0f},
                      PlanCase{"leaves a trap zone's lane by its nearer side",
                               0.5f,
                               {Thing(Kind::Trap, 0.0f, 20.0f, 4.0f, 3.0f)},
                               2.95f,
                               4.0f},
                      PlanCase{"fetches a battery in reach", 0.0f, {Thing(Kind::Battery, 5.0f, 20.0f)}, 3.5f, 6.5f},
                      PlanCase{"prefers a booster to a battery",
                               0.0f,
                               {Thing(Kind::Battery, -5.0f, 20.0f), Thing(Kind::Booster, 5.0f, 20.0f)},
                               3.5f,
                               6.5f},
                      PlanCase{"lets a battery behind a trap zone go",
                               0.0f,
                               {Thing(Kind::Trap, 5.0f, 10.0f, 4.0f, 3.0f), Thing(Kind::Battery, 5.0f, 20.0f)},
                               -1.0f,
                               2.3f},
                      PlanCase{"does not chase what it cannot reach",
                               0.0f,
                               {Thing(Kind::Battery, 10.0f, 2.0f), Thing(Kind::Battery, -2.0f, 12.0f)},
                               -3.5f,
                               -0.5f},
                      PlanCase{"stays on the road", 10.5f, {Thing(Kind::Battery, 12.0f, 20.0f)}, 9.0f, 10.3f}));

// The planner judges every place at once (each thing adding its worth to the stretch of places its run
// meets); on busy roads it picks exactly the place that judging each place alone, in order, picks.
TEST(SteeringPlanner, PicksWhatJudgingEachPlaceAlonePicks) {
  const auto alone = [](const SteeringSituation& s, float previous) {
    const float speed = s.roadSpeed;
    const float lowest = s.roadMinX + s.heroHalfWidth;
    // On a road narrower than the hero the upper limit would fall below the lower one, which
    // std::clamp does not allow.
    const float highest = std::max(lowest, s.roadMaxX - s.heroHalfWidth);
    const auto score = [&](float x) {
      // Small costs for leaving the hero's place and the previous plan keep the steering calm: 10
      // units from both costs 0.7, while a booster within the horizon is worth at least 2.
      float total = -0.02f * std::fabs(x - s.heroX) - 0.05f * std::fabs(x - previous);
      for (const RoadThing& t : s.ahead) {
        const float enter = std::max(0.0f, t.distance) / speed;
        // Two seconds is the horizon, 40 units at speed 20. Leaving the loop is right only because
        // the later things are farther away.
        if (enter > 2.0f) break;
        const float leave = (t.distance + t.length + s.heroLength) / speed;
        if (leave < 0.0f) continue;
        const auto at = [&](float seconds) {
          // Sideways movement is capped by time: at speed 16 the hero gets at most 8 units across
          // in half a second.
          const float reach = s.sideSpeed * seconds;
          return s.heroX + std::clamp(x - s.heroX, -reach, reach);
        };
        const float a = at(enter), b = at(leave);
        // Traps are judged wider and items narrower than the body: 0.95 against 0.45 for a half
        // width of 0.7.
        const float reach = s.heroHalfWidth + (t.kind == Kind::Trap ? 0.25f : -0.25f);
        if (std::min(a, b) - reach > t.maxX || std::max(a, b) + reach < t.minX) continue;
        const float nearness = 1.0f - 0.5f * enter / 2.0f;
        total += t.kind == Kind::Trap ? -(12.0f * nearness) : (t.kind == Kind::Booster ? 4.0f : 1.0f) * nearness;
      }
      return total;
    };
    // The previous plan is scored first and only a strictly better place replaces it, so ties go
    // to the earlier candidate. The order of places is therefore part of the result.
    float best = std::clamp(previous, lowest, highest);
    float bestScore = score(best);
    std::vector<float> places{s.heroX};
    for (float x = lowest; x <= highest + 1e-3f; x += 0.5f)
      places.push_back(x);
    for (const RoadThing& t : s.ahead)
      if (t.kind != Kind::Trap) places.push_back((t.minX + t.maxX) * 0.5f);
    for (float x : places) {
      x = std::clamp(x, lowest, highest);
      if (const float sc = score(x); sc > bestScore) {
        bestScore = sc;
        best = x;
      }
    }
    return best;
  };
  std::mt19937 random(24);
  std::uniform_real_distribution<float> across(-11.0f, 11.0f), ahead(-3.0f, 60.0f), kind(0.0f, 1.0f);
  // Shared by all the roads on purpose: anything left over from one road would show as a mismatch
  // on a later one.
  SteeringPlanner planner;
  for (int road = 0; road < 300; ++road) {
    std::vector<RoadThing> things;
    for (int i = static_cast<int>(kind(random) * 30.0f); i > 0; --i) {
      // Half of the things are batteries, a tenth boosters and the rest traps, which are larger.
      const float k = kind(random);
      things.push_back(Thing(k < 0.5f ? Kind::Battery : (k < 0.6f ? Kind::Booster : Kind::Trap), across(random),
                             ahead(random), k < 0.6f ? 1.6f : 4.0f, k < 0.6f ? 1.6f : 3.0f));
    }
    std::sort(things.begin(), things.end(),
              [](const RoadThing& a, const RoadThing& b) { return a.distance < b.distance; });
    SteeringSituation s;
    s.heroX = across(random);
    s.heroHalfWidth = 0.7f;
    s.sideSpeed = 16.0f;
    s.roadSpeed = 20.0f;
    s.roadMinX = -11.0f;
    s.roadMaxX = 11.0f;
    s.ahead = things;
    const float previous = road % 3 == 0 ? s.heroX : across(random);
    // Compared without tolerance, so even a different rounding that tips a tie fails here.
    EXPECT_EQ(planner.Plan(s, previous), alone(s, previous)) << "road " << road;
  }
}

} // namespace
} // namespace voltrix::app
