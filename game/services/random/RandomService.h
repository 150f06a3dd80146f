/*
 * Draws integers by passing both bounds unchanged to the engine's shared generator, without
 * keeping state.
 */
#pragma once

#include "engine/platform/Random.h"
#include "game/services/random/IRandomService.h"

namespace voltrix {

class RandomService final : public IRandomService {
public:
  std::int32_t Next(std::int32_t minValue, std::int32_t maxValue) override { return vx::Random::Range(minValue, maxValue); }
};

} // namespace voltrix
