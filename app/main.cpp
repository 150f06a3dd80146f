// voltrix: the game in a window, or headless for tests, tools and benchmarks.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "app/core/ContentFolders.h"
#include "app/core/DisplayModule.h"
#include "app/core/Options.h"
#include "app/core/RunPlan.h"
#include "app/headless/HeadlessRunner.h"
#include "app/replay/RunFingerprint.h"
#include "engine/platform/ContentError.h"
#include "engine/platform/Log.h"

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

// "voltrix 1.0.0" and "content <fingerprint> <folder>": the content of --assets when it is given with it.
int PrintVersion(const std::vector<std::string>& args) {
  std::string assets;
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--assets") assets = args[i + 1];
  std::printf("voltrix %s\n", voltrix::app::GameVersion());
  try {
    const std::filesystem::path folder = voltrix::app::FindContentFolders(assets).assets;
    const voltrix::app::ContentFingerprintResult content = voltrix::app::ContentFingerprint(folder);
    if (!content.fingerprint) throw std::runtime_error(content.error);
    std::printf("content %s %s\n", content.fingerprint->c_str(), folder.c_str());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "voltrix: %s\n", e.what());
    return 1;
  }
}

} // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const voltrix::app::ParseResult parsed = voltrix::app::ParseOptions(args);
  if (parsed.help) {
    std::fputs(voltrix::app::Usage().c_str(), stdout);
    return 0;
  }
  if (parsed.version) return PrintVersion(args);
  if (!parsed.options) {
    std::fprintf(stderr, "voltrix: %s\n%s", parsed.error.c_str(), voltrix::app::Usage().c_str());
    return 2;
  }
  vx::Log::SetLevel(parsed.options->logLevel);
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
