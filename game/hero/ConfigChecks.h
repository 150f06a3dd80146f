#pragma once
// Load-time checks for what the hero's template must give. A missing reference or a non-positive interval
// would surface frames later as a crash or a timer firing every frame, so both are content errors that
// name the file and the field.

#include <cstdint>

#include "engine/core/Config.h"

namespace voltrix {

inline void RequirePositive(vx::ConfigReader& config, const char* field, float value) {
  if (!(value > 0.0f)) config.Fail(field, "expected a positive number");
}

inline void RequirePositive(vx::ConfigReader& config, const char* field, std::int32_t value) {
  if (value <= 0) config.Fail(field, "expected a positive integer");
}

// A reference that is already set may be left out (a later configuration only retunes values).
template <class T> void RequireReference(vx::ConfigReader& config, const char* field, T& out) {
  if (config.Raw(field) == nullptr && !static_cast<bool>(out)) config.Fail(field, "a reference is required");
  config.Reference(field, out);
}

} // namespace voltrix
