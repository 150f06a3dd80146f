// The entry point of libvoltrix_window.so.

#include "app/core/DisplayModule.h"
#include "app/window/RunWindow.h"

namespace voltrix::app {

int voltrix_run_window(const Options& options) { return RunWindow(options); }

} // namespace voltrix::app
