/*
 * Feeds scripted mouse and touch samples to a router and compares what its sink receives, line by
 * line, with the expected text. Each case gets a new sink and router, sets the viewport before the
 * first sample, routes the samples in order and may cancel at the end. The expected lines state
 * the contract: one pointer owns the gesture from press to release, and positions are counted from
 * the viewport's corner.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/window/PointerRouter.h"

namespace voltrix::app {
namespace {

// Writes down what reaches the game, as "press 10,20" lines.
class RecordingSink final : public PointerSink {
public:
  void Press(glm::vec2 p) override { Add("press", p); }
  void Move(glm::vec2 p) override { Add("move", p); }
  void Release(glm::vec2 p) override { Add("release", p); }
  std::vector<std::string> lines;

private:
  void Add(const char* what, glm::vec2 p) {
    // The cast drops fractions; the cases use whole pixels, so the text is exact.
    lines.push_back(std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                    std::to_string(static_cast<int>(p.y)));
  }
};

using Phase = PointerSample::Phase;
using Source = PointerSample::Source;
// A gesture's samples must share one id, so the defaults suit single-pointer cases; cases about
// competing pointers pass their own.
PointerSample Mouse(Phase phase, float x, float y, int button = 1) { return {phase, Source::Mouse, button, {x, y}}; }
PointerSample Finger(Phase phase, float x, float y, int finger = 7) { return {phase, Source::Touch, finger, {x, y}}; }

struct Case {
  const char* name;
  std::vector<PointerSample> samples;
  bool cancelAtEnd;
  std::vector<std::string> expected;
};
// Test failures print the case name through this instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PointerRouting : public ::testing::TestWithParam<Case> {};

// A 1080 x 960 framebuffer with a 540 x 960 game in the middle, 270-pixel bars left and right.
TEST_P(PointerRouting, ReachesTheGameInViewportPixels) {
  // Declared before the router, so it outlives the object that writes to it.
  RecordingSink sink;
  PointerRouter router(sink);
  router.SetViewport({270, 0, 540, 960});
  for (const PointerSample& s : GetParam().samples)
    router.Route(s);
  if (GetParam().cancelAtEnd) router.Cancel();
  // Comparing whole lists also catches extra, missing or reordered events.
  EXPECT_EQ(sink.lines, GetParam().expected);
}

// Screen x 300 becomes 300 - 270 = 30, while y stays, as the viewport's top is 0. In the drag case
// 1000 - 270 = 730 is held to the width 540 and 980 to the height 960, so the far edge itself is a
// valid position. With two fingers, the first one's release at 420,120 reports 150,120 directly,
// with no move before it. The names become part of the test names, so they must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Letterboxed, PointerRouting,
    ::testing::Values(Case{"MouseTapLosesTheBarOffset",
                           {Mouse(Phase::Down, 300, 100), Mouse(Phase::Up, 300, 100)},
                           false,
                           {"press 30,100", "release 30,100"}},
                      Case{"PressOnABarIsIgnoredWithItsRelease",
                           {Mouse(Phase::Down, 100, 500), Mouse(Phase::Move, 400, 500), Mouse(Phase::Up, 400, 500)},
                           false,
                           {}},
                      Case{
                          "DragOutOfTheGameStaysOnItsEdge",
                          {Finger(Phase::Down, 500, 500), Finger(Phase::Move, 1000, 980), Finger(Phase::Up, 1000, 980)},
                          false,
                          {"press 230,500", "move 540,960", "release 540,960"}},
                      Case{"SecondFingerAndMouseWaitForTheFirstFinger",
                           {Finger(Phase::Down, 400, 100, 1), Finger(Phase::Down, 500, 100, 2),
                            Mouse(Phase::Down, 600, 100), Finger(Phase::Move, 510, 110, 2),
                            Finger(Phase::Up, 500, 100, 2), Mouse(Phase::Up, 600, 100), Finger(Phase::Up, 420, 120, 1)},
                           false,
                           {"press 130,100", "release 150,120"}},
                      Case{"AnotherMouseButtonDoesNotEndTheGesture",
                           {Mouse(Phase::Down, 400, 100, 1), Mouse(Phase::Up, 400, 100, 3),
                            Mouse(Phase::Move, 410, 100, 1), Mouse(Phase::Up, 410, 100, 1)},
                           false,
                           {"press 130,100", "move 140,100", "release 140,100"}},
                      Case{"CancelReleasesWhereThePointerWas",
                           {Finger(Phase::Down, 400, 100), Finger(Phase::Move, 450, 300)},
                           true,
                           {"press 130,100", "move 180,300", "release 180,300"}},
                      Case{"CancelWithNothingHeldDoesNothing",
                           {Mouse(Phase::Down, 400, 100), Mouse(Phase::Up, 400, 100)},
                           true,
                           {"press 130,100", "release 130,100"}}),
    [](const ::testing::TestParamInfo<Case>& test) { return test.param.name; });

} // namespace
} // namespace voltrix::app
