#pragma once
// DisplayModule: the parts of the executable that draw, play sound or reach the network live in shared
// libraries beside it (under lib/voltrix/ once installed), loaded only by the runs that use them and only
// when they are used, so a headless run loads no window, GL, audio or network library and starts in a few
// milliseconds, and the window shows its first frame before the sound's and the network's libraries load.
// Their code calls back into the engine and the game in the executable.
//   libvoltrix_gl.so      the GLES renderer and the screenshots (GLES, EGL)
//   libvoltrix_window.so  the window run (SDL2; and libvoltrix_gl.so)
//   libvoltrix_sound.so   the window's sound device (SDL2_mixer), once the first frame is shown
//   libvoltrix_net.so     the board's transport (libcurl), when a board is configured

#include "app/core/Options.h"

namespace voltrix::app {

// The entry points each library exports, with C names so that the loader finds them.
extern "C" {
using RunEntry = int(const Options& options);
int voltrix_run_window(const Options& options);                    // libvoltrix_window.so
int voltrix_run_headless_with_screenshots(const Options& options); // libvoltrix_gl.so
}

// The entry `entry` of `library`, loaded from the executable's folder (or ../lib/voltrix when installed) and
// kept loaded until the process ends (its objects may be referred to until then); throws std::runtime_error
// naming the library when it cannot be loaded or lacks the entry.
void* ModuleEntry(const char* library, const char* entry);

// Loads `library` as above and runs its entry `entry`.
int RunFromModule(const char* library, const char* entry, const Options& options);

} // namespace voltrix::app
