#pragma once
// Load-time checks for what road templates must give: a missing reference would surface frames later as a
// crash, so it is a content error that names the file and the field.

#include <vector>

#include "engine/core/Config.h"

namespace voltrix {

template <class T> void ReadRequiredReference(vx::ConfigReader& config, const char* field, T& out) {
  if (config.Raw(field) == nullptr) config.Fail(field, "a reference is required");
  config.Reference(field, out);
}

inline void RequireNotNegative(vx::ConfigReader& config, const char* field, float value) {
  if (!(value >= 0.0f)) config.Fail(field, "expected a number of at least 0");
}

inline void RequirePositiveSeconds(vx::ConfigReader& config, const char* field, float value) {
  if (!(value > 0.0f)) config.Fail(field, "expected a positive number of seconds");
}

} // namespace voltrix
