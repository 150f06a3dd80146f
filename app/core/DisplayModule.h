#pragma once
// DisplayModule: the parts of the executable that draw or play sound live in shared libraries beside it
// (under lib/voltrix/ once installed),
// loaded only by the runs that use them, so a headless run loads no window, GL or audio library and
// starts in a few milliseconds. Their code calls back into the engine and the game in the executable.
//   libvoltrix_gl.so      the GLES renderer and the screenshots (GLES, EGL)
//   libvoltrix_window.so  the window run (SDL2, SDL2_mixer; and libvoltrix_gl.so)

#include "app/core/Options.h"

namespace voltrix::app {

// The entry points each library exports, with C names so that the loader finds them.
extern "C" {
using RunEntry = int(const Options& options);
int voltrix_run_window(const Options& options);                    // libvoltrix_window.so
int voltrix_run_headless_with_screenshots(const Options& options); // libvoltrix_gl.so
}

// Loads `library` from the executable's folder (or ../lib/voltrix when installed) and runs its entry `entry`; throws std::runtime_error
// naming the library when it cannot be loaded.
int RunFromModule(const char* library, const char* entry, const Options& options);

} // namespace voltrix::app
