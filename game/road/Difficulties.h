#pragma once

#include <cstdint>

namespace voltrix {

// The road's difficulty levels in rising order, and the booster pool. The values index the generator's
// five section containers and pools.
enum class Difficulties : std::int32_t {
  Easy = 0,
  Medium = 1,
  Hard = 2,
  VeryHard = 3,
  Booster = 4, // a pool, never a difficulty level
  Default = Easy,
};

inline constexpr std::int32_t DifficultiesCount = 5; // Easy .. Booster

// "Easy", "Medium", "Hard", "VeryHard" or "Booster" (Default reads as "Easy"); "" for any other value.
const char* DifficultiesName(Difficulties difficulties);

} // namespace voltrix
