#pragma once
// RunPlan: what a command line asks of a run, checked before the game starts, where one flag alone cannot
// tell: output folders that are missing, screenshots timed after the run's end.

#include <optional>
#include <string>
#include <vector>

#include "app/core/Options.h"
#include "app/core/RunLength.h"

namespace voltrix::app {

// The unscaled seconds after which the run stops by itself, when known before it starts (a window run
// counting --frames has a real frame time, so its end is not).
std::optional<double> PlannedEnd(const Options& options);

struct RunPlanCheck {
  std::string error;                 // the run must not start (exit code 2); empty when it may
  std::vector<std::string> warnings; // the run starts, but will not do all that was asked
};

// A screenshot into a folder that does not exist is an error: the game creates no folders outside its
// own. A screenshot timed after the planned end is a warning.
RunPlanCheck CheckRunPlan(const Options& options);

} // namespace voltrix::app
