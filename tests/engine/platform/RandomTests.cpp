#include "engine/platform/Random.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace vx {
namespace {

// A mixed run of draws, so every entry point takes part in the sequence.
std::vector<float> DrawMixed(std::uint32_t seed) {
  Random::Seed(seed);
  std::vector<float> draws;
  for (int i = 0; i < 100; ++i) {
    draws.push_back(static_cast<float>(Random::Range(0, 1000)));
    draws.push_back(Random::Range(-5.0f, 5.0f));
    draws.push_back(Random::Value());
  }
  return draws;
}

TEST(Random, SameSeedRepeatsTheDraws) {
  EXPECT_EQ(DrawMixed(42), DrawMixed(42));
  EXPECT_NE(DrawMixed(42), DrawMixed(43));
}

// The generator's raw output is fixed by the C++ standard and the mapping onto ranges is ours, so
// a seed gives these draws with every standard library. Recorded runs depend on that.
TEST(Random, SeedGivesTheSameDrawsOnEveryLibrary) {
  Random::Seed(12345);
  std::vector<std::int32_t> draws;
  for (int i = 0; i < 8; ++i) {
    draws.push_back(Random::Range(0, 100));
  }
  EXPECT_EQ(draws, (std::vector<std::int32_t>{90, 81, 85, 53, 84, 37, 10, 58}));
}

struct IntegerRangeCase {
  std::int32_t min;
  std::int32_t max;
};
void PrintTo(const IntegerRangeCase& c, std::ostream* os) { *os << "[" << c.min << ", " << c.max << ")"; }

class RandomIntegerRange : public ::testing::TestWithParam<IntegerRangeCase> {};

// Small ranges: every value from min to max - 1 comes up, and max never does.
TEST_P(RandomIntegerRange, IsHalfOpenAndReachesEveryValue) {
  const auto [min, max] = GetParam();
  Random::Seed(7);
  std::set<std::int32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    const std::int32_t value = Random::Range(min, max);
    ASSERT_GE(value, min);
    ASSERT_LT(value, max);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(max - min));
}

INSTANTIATE_TEST_SUITE_P(Bounds, RandomIntegerRange,
                         ::testing::Values(IntegerRangeCase{0, 1}, IntegerRangeCase{0, 2}, IntegerRangeCase{-3, 3},
                                           IntegerRangeCase{10, 17}));

TEST(Random, IntegerRangeWithoutRoomReturnsMin) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  const std::vector<IntegerRangeCase> cases{{5, 5}, {5, 2}, {-1, -8}, {kMax, kMin}};
  for (const auto& [min, max] : cases) {
    EXPECT_EQ(Random::Range(min, max), min) << min << ".." << max;
  }
}

TEST(Random, FullIntegerRangeStaysInBounds) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  Random::Seed(3);
  bool sawNegative = false;
  bool sawPositive = false;
  for (int i = 0; i < 1000; ++i) {
    const std::int32_t value = Random::Range(kMin, kMax);
    ASSERT_LT(value, kMax);
    sawNegative = sawNegative || value < 0;
    sawPositive = sawPositive || value > 0;
  }
  EXPECT_TRUE(sawNegative);
  EXPECT_TRUE(sawPositive);
}

TEST(Random, FloatsStayWithinTheirInclusiveBounds) {
  struct FloatRangeCase {
    float min;
    float max;
  };
  // 0.1 .. 0.3 is there because the sum min + (max - min) rounds past 0.3f.
  const std::vector<FloatRangeCase> cases{{0.0f, 1.0f}, {0.1f, 0.3f}, {-2.5f, -2.0f}, {3.0f, 1.0f}};
  Random::Seed(11);
  for (const auto& [min, max] : cases) {
    const float low = std::min(min, max);
    const float high = std::max(min, max);
    for (int i = 0; i < 2000; ++i) {
      const float value = Random::Range(min, max);
      ASSERT_GE(value, low) << min << ".." << max;
      ASSERT_LE(value, high) << min << ".." << max;
    }
  }
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
  EXPECT_EQ(Random::Range(0.3f, 0.3f), 0.3f);
}

TEST(Random, ValueCoversZeroToOne) {
  Random::Seed(5);
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 20000; ++i) {
    const float value = Random::Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
}

} // namespace
} // namespace vx
