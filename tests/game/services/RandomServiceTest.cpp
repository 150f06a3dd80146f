/*
 * Draws 300 numbers from 0 up to but not including 3 and checks that each of the three values
 * turns up.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/services/random/RandomService.h"

namespace voltrix {
namespace {

TEST(RandomServiceTest, DrawsEveryValueOfTheHalfOpenRangeAndNothingElse) {
  RandomService random;
  std::array<int, 3> seen{};
  for (int i = 0; i < 300; ++i) {
    const std::int32_t value = random.Next(0, 3);
    // An assert, since the value is used as an array index next.
    ASSERT_TRUE(value >= 0 && value < 3) << value;
    ++seen[static_cast<std::size_t>(value)];
  }
  for (int count : seen)
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace voltrix
