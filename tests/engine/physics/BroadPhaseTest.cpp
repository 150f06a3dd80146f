/*
 * Compares the broad phase with a plain check of every pair of boxes. The first test moves, adds
 * and removes random boxes over many steps and asks the same BroadPhase object again each time, so
 * anything it keeps between calls is tested too. The second uses a few fixed boxes with NaN and
 * infinite bounds. Both demand the same pairs in the same order.
 */
#include "engine/physics/BroadPhase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "support/OverlapPairs.h"

namespace vx {
namespace {

using Pairs = std::vector<BroadPhase::Pair>;
using test::EveryOverlappingPair;

// Boxes on a half-unit grid along a road, so that ends meet exactly and flat boxes occur.
Aabb RandomBox(std::mt19937& random) {
  std::uniform_int_distribution<int> at(-4, 400);
  // In half units: a size of 0 gives a box that is flat along that axis.
  std::uniform_int_distribution<int> size(0, 12);
  std::uniform_int_distribution<int> side(-6, 6);
  const glm::vec3 min(0.5f * static_cast<float>(side(random)), 0.0f, 0.5f * static_cast<float>(at(random)));
  const glm::vec3 extent(0.5f * static_cast<float>(size(random)), 0.5f * static_cast<float>(size(random)),
                         0.5f * static_cast<float>(size(random)));
  return {min, min + extent};
}

TEST(BroadPhase, FindsWhatEveryPairFindsInTheSameOrderAsBoxesMoveComeAndGo) {
  // The fixed seed repeats the same scene in each run, so a failing step can be reproduced.
  std::mt19937 random(20261223);
  BroadPhase sweep(1024);
  std::vector<Aabb> boxes;
  for (int i = 0; i < 150; ++i)
    boxes.push_back(RandomBox(random));
  Pairs found;
  std::size_t checked = 0;
  for (int step = 0; step < 200; ++step) {
    // The road scrolls past; some boxes drift sideways; now and then boxes come and go.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(boxes.size()) - 1);
    for (Aabb& box : boxes) {
      // Halves are exact in a float, so boxes that touched before the move still touch exactly
      // after it.
      box.min.z -= 0.5f;
      box.max.z -= 0.5f;
    }
    boxes[static_cast<std::size_t>(pick(random))].min.x += 0.5f;
    if (step % 7 == 0) boxes.erase(boxes.begin() + pick(random));
    if (step % 5 == 0) boxes.push_back(RandomBox(random));
    if (step % 11 == 0) boxes[static_cast<std::size_t>(pick(random))] = boxes[static_cast<std::size_t>(pick(random))];

    sweep.FindOverlaps(boxes, found);
    const Pairs expected = EveryOverlappingPair(boxes);
    ASSERT_EQ(found, expected) << "step " << step;
    checked += expected.size();
  }
  // Two empty lists are equal as well; this makes sure that the comparisons had pairs to find.
  EXPECT_GT(checked, 1000u) << "the scenes overlap enough to show something";
}

TEST(BroadPhase, BoxesWithoutANumberMeetNothingAndUnboundedOnesMeetEverything) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<Aabb> boxes{
      {{0, 0, 0}, {1, 1, 1}},                // 0
      {{0, 0, nan}, {1, 1, 2}},              // 1: no place
      {{0, 0, 1}, {1, 1, 2}},                // 2: touches 0
      {{0, 0, 0}, {1, 1, nan}},              // 3: no place
      {{-inf, -inf, -inf}, {inf, inf, inf}}, // 4: everywhere
      {{nan, 0, 0}, {1, 1, 1}},              // 5: no place
  };
  BroadPhase sweep(8);
  Pairs found;
  sweep.FindOverlaps(boxes, found);
  EXPECT_EQ(found, EveryOverlappingPair(boxes));
  // Written out by hand, so that a mistake shared by both methods would show. Boxes 0 and 2 meet
  // only in the plane z = 1, and touching counts. Box 4 pairs with both, but not with the boxes
  // that hold a NaN.
  EXPECT_EQ(found, (Pairs{{0, 2}, {0, 4}, {2, 4}}));
}

} // namespace
} // namespace vx
