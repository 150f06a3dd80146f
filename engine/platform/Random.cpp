#include "engine/platform/Random.h"

#include <algorithm>
#include <random>

namespace vx {

namespace {

// Function-local so that code running from static initialisers finds it constructed.
std::mt19937& Generator() {
  static std::mt19937 generator(Random::DefaultSeed);
  return generator;
}

} // namespace

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) {
    return minInclusive;
  }
  // The span fits in 32 unsigned bits even for the full int32 range.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely: draws at or above the largest multiple of the
  // span would favour the low remainders, so they are drawn again.
  const std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
  std::uint32_t draw = static_cast<std::uint32_t>(Generator()());
  while (draw >= limit) {
    draw = static_cast<std::uint32_t>(Generator()());
  }
  return static_cast<std::int32_t>(static_cast<std::int64_t>(minInclusive) + draw % span);
}

float Random::Range(float minInclusive, float maxInclusive) {
  const float value = minInclusive + (maxInclusive - minInclusive) * Value();
  // Rounding in the sum may step just past a bound; the result stays between the two.
  const auto [low, high] = std::minmax(minInclusive, maxInclusive);
  return std::clamp(value, low, high);
}

float Random::Value() {
  // The top 24 bits are exact in a float, so the 2^24 steps from 0 to 1 are evenly spaced and
  // both ends are reachable.
  constexpr float kSteps = 16777215.0f; // 2^24 - 1
  return static_cast<float>(Generator()() >> 8) / kSteps;
}

} // namespace vx
