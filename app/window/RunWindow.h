#pragma once

#include "app/core/Options.h"

namespace voltrix::app {

// The game in a window: opens SDL's video, the window with its GLES context, the renderer, the sound device
// (unless --mute; without one the game plays silent) and the haptics, then runs the game (WindowRun) and
// returns the exit code. A window, context or font that cannot be had ends it at once with exit code 1.
int RunWindow(const Options& options);

} // namespace voltrix::app
