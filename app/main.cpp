// voltrix: the game in a window, or headless for tests, tools and benchmarks.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/core/Options.h"
#include "app/headless/HeadlessRunner.h"
#include "engine/platform/ContentError.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const voltrix::app::ParseResult parsed = voltrix::app::ParseOptions(args);
  if (parsed.help) {
    std::fputs(voltrix::app::Usage(), stdout);
    return 0;
  }
  if (!parsed.options) {
    std::fprintf(stderr, "voltrix: %s\n%s", parsed.error.c_str(), voltrix::app::Usage());
    return 2;
  }
  try {
    if (parsed.options->headless) return voltrix::app::RunHeadless(*parsed.options);
    std::fprintf(stderr, "voltrix: the window is not built yet; use --headless\n");
    return 1;
  } catch (const vx::ContentError& e) {
    std::fprintf(stderr, "voltrix: bad content: %s\n", e.what());
    return 1;
  }
}
