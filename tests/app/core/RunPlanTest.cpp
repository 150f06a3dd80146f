/*
 * Checks what is examined between parsing the options and starting a run: a screenshot due after
 * the known end gives a warning, and a screenshot into an unusable folder gives an error. The
 * cases go through the real parser, so they also depend on its rules.
 */
#include "app/core/RunPlan.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/platform/ScratchDirectory.h"

namespace voltrix::app {
namespace {

Options Parse(const std::vector<std::string>& args) {
  const ParseResult parsed = ParseOptions(args);
  // A non-fatal check, because the fatal ones need a function returning void. After a failure the
  // test goes on with default options instead of dereferencing an empty optional.
  EXPECT_TRUE(parsed.options) << parsed.error;
  return parsed.options.value_or(Options{});
}

struct LateShotCase {
  const char* name;
  std::vector<std::string> args; // a screenshot at 3 s is asked for as well
  bool warned;
};

void PrintTo(const LateShotCase& c, std::ostream* out) { *out << c.name; }

class ScreenshotAfterTheEnd : public testing::TestWithParam<LateShotCase> {};

TEST_P(ScreenshotAfterTheEnd, IsWarnedOfWhenTheEndIsKnown) {
  std::vector<std::string> args = GetParam().args;
  args.insert(args.end(), {"--screenshot-at", "3", "late.png"});
  const RunPlanCheck check = CheckRunPlan(Parse(args));
  EXPECT_TRUE(check.error.empty()) << check.error;
  if (!GetParam().warned) {
    // The front element is read only if the check fails, that is, when there is one.
    EXPECT_TRUE(check.warnings.empty()) << check.warnings.front();
    return;
  }
  // Fatal, because the next check reads the first warning.
  ASSERT_EQ(check.warnings.size(), 1u);
  EXPECT_NE(check.warnings[0].find("--screenshot-at 3 late.png is after the run ends"), std::string::npos)
      << check.warnings[0];
}

// The screenshot is due at 3 s. Headless, 59 frames of 0.05 s end at 2.95 s and give a warning; 60
// frames end at 3 s, and a shot exactly at the end is accepted. In a window a frame count fixes no
// end time, so even one frame gives no warning.
INSTANTIATE_TEST_SUITE_P(
    Runs, ScreenshotAfterTheEnd,
    testing::Values(LateShotCase{"HeadlessSeconds", {"--headless", "--seconds", "2.5"}, true},
                    LateShotCase{"HeadlessAtTheEnd", {"--headless", "--seconds", "3"}, false},
                    LateShotCase{"HeadlessFrames", {"--headless", "--frames", "59", "--dt", "0.05"}, true},
                    LateShotCase{"HeadlessFramesReachIt", {"--headless", "--frames", "60", "--dt", "0.05"}, false},
                    LateShotCase{"HeadlessDefaultLength", {"--headless"}, false},
                    LateShotCase{"WindowSeconds", {"--seconds", "1"}, true},
                    LateShotCase{"WindowFramesHaveNoKnownEnd", {"--frames", "1"}, false}),
    [](const testing::TestParamInfo<LateShotCase>& tested) { return std::string(tested.param.name); });

TEST(RunPlan, ScreenshotIntoAMissingFolderStopsTheStart) {
  vx::test::ScratchDirectory directory;
  const std::string root = directory.Path().string();
  // The temporary stream closes at the end of this statement, leaving a regular file where a later
  // case names a folder.
  std::ofstream(directory.Path() / "plain") << "a file";
  struct Case {
    std::vector<std::string> args;
    std::string error; // empty: accepted
  };
  // A bare file name has no folder to check and passes. Otherwise the folder must exist and be a
  // folder, while the image itself need not exist yet. The timed flag follows the same rule, and
  // its message names the time as well.
  const std::vector<Case> cases{
      {{"--screenshot", root + "/end.png"}, ""},
      {{"--screenshot", "end.png"}, ""},
      {{"--screenshot", root + "/shots/end.png"},
       "--screenshot " + root + "/shots/end.png: folder '" + root + "/shots' does not exist"},
      {{"--screenshot", root + "/plain/end.png"}, "'" + root + "/plain' is not a folder"},
      {{"--screenshot-at", "1", root + "/a/b/early.png"}, "--screenshot-at 1 " + root + "/a/b/early.png: folder"},
  };
  for (const Case& c : cases) {
    const RunPlanCheck check = CheckRunPlan(Parse(c.args));
    if (c.error.empty()) {
      EXPECT_TRUE(check.error.empty()) << check.error;
    } else {
      EXPECT_NE(check.error.find(c.error), std::string::npos) << check.error;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(directory.Path() / "shots")) << "no folder is made";
}

} // namespace
} // namespace voltrix::app
