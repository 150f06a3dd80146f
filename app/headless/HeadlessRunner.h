#pragma once

#include "app/core/Options.h"

namespace voltrix::app {

// Runs the game without window or sound device at a fixed frame time; returns the process exit code.
int RunHeadless(const Options& options);

} // namespace voltrix::app
