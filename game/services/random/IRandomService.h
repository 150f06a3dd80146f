#pragma once

#include <cstdint>

#include "game/services/IService.h"

namespace voltrix {

class IRandomService : public IService {
public:
  // Uniform over [minValue, maxValue), from the engine's shared generator.
  virtual std::int32_t Next(std::int32_t minValue, std::int32_t maxValue) = 0;
};

} // namespace voltrix
