// The entry point of libvoltrix_gl.so for headless runs that write screenshots.

#include "app/capture/HeadlessScreenshots.h"
#include "app/core/DisplayModule.h"
#include "app/headless/HeadlessRunner.h"

namespace voltrix::app {

int voltrix_run_headless_with_screenshots(const Options& options) {
  HeadlessScreenshots screenshots(options);
  return RunHeadless(options, &screenshots);
}

} // namespace voltrix::app
