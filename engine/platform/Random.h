#pragma once

#include <cstdint>

namespace vx {

// The one uniform generator the game draws from. It starts from a fixed seed so a headless run
// is reproducible without calling Seed; the same seed gives the same draws on every standard
// library (the mapping from raw bits to ranges is ours, not the library's distributions).
// Main thread only.
class Random {
public:
  static constexpr std::uint32_t DefaultSeed = 12345; // the generator's seed when the process starts

  static void Seed(std::uint32_t seed);

  // A whole number in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);

  // A number between the two bounds, both included.
  static float Range(float minInclusive, float maxInclusive);

  // A number in [0, 1], both included.
  static float Value();
};

} // namespace vx
