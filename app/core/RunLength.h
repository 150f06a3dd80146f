#pragma once

#include <cstdint>
#include <optional>

#include "app/core/Options.h"

namespace voltrix::app {

inline constexpr double kDefaultHeadlessSeconds = 10.0; // when neither --seconds nor --frames is given

// Whether a run is over after `frames` frames and `now` unscaled seconds: at --frames, else at --seconds,
// else at `otherwise` seconds (nothing: it runs until it is closed or its script quits).
bool RunIsOver(const Options& options, std::uint64_t frames, double now, std::optional<double> otherwise);

} // namespace voltrix::app
