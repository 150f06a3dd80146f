// voltrix: the game in a window, or headless for tests, tools and benchmarks.

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/core/DisplayModule.h"
#include "app/core/Options.h"
#include "app/core/RunPlan.h"
#include "app/headless/HeadlessRunner.h"
#include "engine/platform/ContentError.h"

namespace {

// Exit codes: 0 a finished run, 1 a failure of the machine (window, files, an unexpected error), 2 bad flags
// or a bad script, 3 bad content (the line names the file, the JSON path and the reason).
constexpr int kExitBadContent = 3;

// Only the runs that draw load the libraries that draw (and the window's, the sound's).
int Run(const voltrix::app::Options& options) {
  using voltrix::app::RunFromModule;
  if (!options.headless) return RunFromModule("libvoltrix_window.so", "voltrix_run_window", options);
  if (options.screenshotFile.empty() && options.screenshotsAt.empty()) return voltrix::app::RunHeadless(options);
  return RunFromModule("libvoltrix_gl.so", "voltrix_run_headless_with_screenshots", options);
}

} // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const voltrix::app::ParseResult parsed = voltrix::app::ParseOptions(args);
  if (parsed.help) {
    std::fputs(voltrix::app::Usage().c_str(), stdout);
    return 0;
  }
  if (!parsed.options) {
    std::fprintf(stderr, "voltrix: %s\n%s", parsed.error.c_str(), voltrix::app::Usage().c_str());
    return 2;
  }
  const voltrix::app::RunPlanCheck plan = voltrix::app::CheckRunPlan(*parsed.options);
  if (!plan.error.empty()) {
    std::fprintf(stderr, "voltrix: %s\n", plan.error.c_str());
    return 2;
  }
  for (const std::string& warning : plan.warnings)
    std::fprintf(stderr, "voltrix: warning: %s\n", warning.c_str());
  try {
    return Run(*parsed.options);
  } catch (const vx::ContentError& e) {
    std::fprintf(stderr, "voltrix: bad content: %s\n", e.what());
    return kExitBadContent;
  } catch (const std::exception& e) {
    // Nothing ends in an abort: whatever escapes the run is reported in one line.
    std::fprintf(stderr, "voltrix: %s\n", e.what());
    return 1;
  } catch (...) {
    std::fprintf(stderr, "voltrix: stopped by an unknown error\n");
    return 1;
  }
}
