/*
 * Checks how script text is parsed and when its actions run. A script is parsed from text or
 * loaded from a file, trace events are fed to it to fire its 'when' lines, and RunDue then hands
 * the actions due by a given time to a target. The target here writes them down as strings, so a
 * test compares one list for content, order and repeats. Malformed text must throw a
 * std::runtime_error that names the script and the line. The tap test also needs a live world with
 * a canvas, because a tap is aimed at an object.
 */
#include "app/headless/Script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIRect.h"
#include "support/EngineFixture.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace voltrix::app {
namespace {

using namespace std::string_literals;

// Writes down every pointer action and quit it is given, as "press 1 2".
class RecordingTarget final : public ScriptTarget {
public:
  void Press(float x, float y) override { Add("press " + Number(x) + " " + Number(y)); }
  void Move(float x, float y) override { Add("move " + Number(x) + " " + Number(y)); }
  void Release() override { Add("release"); }
  void Quit() override { Add("quit"); }

  std::vector<std::string> actions;

private:
  // The cast drops the fraction, so 10.0 is written as "10" where std::to_string on the float
  // would give "10.000000". Two positions within the same pixel look alike here.
  static std::string Number(float v) { return std::to_string(static_cast<int>(v)); }
  void Add(std::string action) { actions.push_back(std::move(action)); }
};

// Feeds no trace events and calls RunDue once, so it suits scripts made of 'at' lines; a 'when'
// line would never fire.
std::vector<std::string> RunUntil(const std::string& text, double seconds) {
  Script script = Script::Parse(text, "s.script");
  RecordingTarget target;
  script.RunDue(seconds, target);
  return target.actions;
}

struct BadLine {
  const char* name;
  // A std::string and not a const char*, because one case holds a NUL byte in the middle.
  std::string text;
  std::string message; // the whole message begins with "s.script:<line>: " and contains this
};

void PrintTo(const BadLine& c, std::ostream* out) { *out << c.name; }

class MalformedScript : public ::testing::TestWithParam<BadLine> {};

TEST_P(MalformedScript, IsRefusedWithItsLine) {
  try {
    Script::Parse(GetParam().text, "s.script");
    // Reached only when Parse did not throw. FAIL records the failure and returns from the test.
    FAIL() << "accepted";
  } catch (const std::runtime_error& e) {
    // A substring search, so the table may stop a message early, as "delay 'nan' is not a finite"
    // does.
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedScript,
    ::testing::Values(BadLine{"NanTime", "at 0 release\nat nan quit\n",
                              "s.script:2: time 'nan' is not a finite number"},
                      BadLine{"InfiniteTime", "at inf quit", "s.script:1: time 'inf' is not a finite number"},
                      BadLine{"HexadecimalTime", "at 0x10 quit", "s.script:1: time '0x10' is not a decimal number"},
                      BadLine{"HugeTime", "at 1e400 quit", "s.script:1: time '1e400' is too large"},
                      BadLine{"TimeBeyondAnyRun", "at 1e30 quit", "s.script:1: time '1e30' is too large"},
                      BadLine{"NanDelay", "when died then +nan quit", "s.script:1: delay 'nan' is not a finite"},
                      BadLine{"InfinitePoint", "at 1 press inf 5", "s.script:1: press needs X Y"},
                      BadLine{"NulInAction", "at 1 ju\0mp 3"s, "s.script:1: unknown action 'ju\\x00mp'"},
                      BadLine{"CommentBeforeAction", "at 1 # quit", "s.script:1: expected 'at <seconds> <action>'"},
                      BadLine{"NeitherAtNorWhen", "# c\n\ntap Play", "s.script:3: expected a line starting with 'at'"},
                      BadLine{"UnknownAction", "at 1 jump", "s.script:1: unknown action 'jump'"},
                      BadLine{"PressWithOneNumber", "at 1 press 10", "s.script:1: press needs X Y in pixels"},
                      BadLine{"ReleaseWithArguments", "at 1 release now", "s.script:1: release takes no arguments"},
                      BadLine{"TapWithoutPath", "at 1 tap", "s.script:1: tap needs one PATH"},
                      BadLine{"UnknownAdOutcome", "at 1 ad maybe", "s.script:1: ad needs one of complete, skip"},
                      BadLine{"WhenWithoutWords", "when then quit", "s.script:1: expected 'when <event words> then"},
                      BadLine{"WhenWithoutThen", "when lobby quit", "s.script:1: expected 'when <event words> then"},
                      BadLine{"WhenWithoutAction", "when lobby then", "s.script:1: missing action"}),
    [](const ::testing::TestParamInfo<BadLine>& tested) { return std::string(tested.param.name); });

TEST(Script, CommentsAfterAnActionAndAByteOrderMarkAreSkipped) {
  // The byte order mark stands in a literal of its own because a hex escape takes in every hex
  // digit after it: written together, the 'a' of "at" would be read as part of \xBF.
  const std::string text = "\xEF\xBB\xBF"
                           "at 0.5 press 10 20 # hold\n"
                           "at 1 move 30 40 #drag\n"
                           "  # a whole line\n"
                           "at 1.5 release\t# and let go\n";
  EXPECT_EQ(RunUntil(text, 2), (std::vector<std::string>{"press 10 20", "move 30 40", "release"}));
}

TEST(Script, DueActionsRunSoonestFirstAndEachOnce) {
  // The lines are out of time order on purpose. Due times are 0.3 for quit, 0.7 for move 3 3, 1
  // for press and move 2 2, and 2 for release; the two that share a time keep their order in the
  // text.
  Script script = Script::Parse("at 2 release\n"
                                "at 1 press 1 1\n"
                                "at 1 move 2 2\n"
                                "when died then +0.5 move 3 3\n"
                                "when window Fail open then quit\n",
                                "s.script");
  RecordingTarget target;
  // The triggers wait in the order of their lines, so "died" has to arrive before the window event
  // for both to fire.
  script.OnTraceEvent("died", 0.2);             // due at 0.7
  script.OnTraceEvent("window Fail open", 0.3); // due at 0.3
  script.RunDue(0.1, target);
  EXPECT_TRUE(target.actions.empty());
  // A long frame: everything is due at once, and runs in the order of its times.
  script.RunDue(3, target);
  // A later call must add nothing, since everything has already run.
  script.RunDue(4, target);
  EXPECT_EQ(target.actions, (std::vector<std::string>{"quit", "move 3 3", "press 1 1", "move 2 2", "release"}));
}

TEST(Script, LoadRefusesADirectoryAndKeepsBytesAfterANul) {
  vx::test::ScratchDirectory directory;
  try {
    Script::Load(directory.Path().string());
    FAIL() << "a directory was read as a script";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("is a directory"), std::string::npos) << e.what();
  }

  const std::filesystem::path file = directory.Path() / "nul.script";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before Load opens it. Binary mode keeps the bytes as written.
  std::ofstream(file, std::ios::binary) << "at 1 quit\nat 2 ta\0p X\n"s;
  try {
    Script::Load(file.string());
    FAIL() << "accepted";
  } catch (const std::runtime_error& e) {
    // The search starts at the file name, so the directory in front of it does not matter.
    EXPECT_NE(std::string(e.what()).find("nul.script:2: unknown action 'ta\\x00p'"), std::string::npos) << e.what();
  }
}

TEST(Script, TriggersArmOneAfterAnotherAndMatchWholeLeadingWords) {
  Script script = Script::Parse("when window open Fail then +1 press 1 1\nwhen run then quit\n", "s.script");
  RecordingTarget target;
  script.OnTraceEvent("run start", 0.0); // the second trigger is not armed yet
  // "Failure" is not the word "Fail", and the next event lacks the third word, so neither fires
  // the trigger.
  script.OnTraceEvent("window open Failure", 0.0);
  script.OnTraceEvent("window open", 0.0);
  script.RunDue(5.0, target);
  EXPECT_TRUE(target.actions.empty()) << "only whole words match, and all of them";

  // Words after the trigger's own are allowed. The action falls due at 2.0 + 1 = 3.0, and a time
  // equal to the due time counts as due.
  script.OnTraceEvent("window open Fail 3", 2.0);
  script.RunDue(2.5, target);
  EXPECT_TRUE(target.actions.empty()) << "waits its +1 s";
  script.RunDue(3.0, target);
  EXPECT_EQ(target.actions, (std::vector<std::string>{"press 1 1"}));

  // The second trigger is armed by now, but "running" is another word than "run". The "run start"
  // from before it was armed is not made up for either: quit waits for the event at 3.5 and,
  // having no delay, is due at once.
  script.OnTraceEvent("running", 3.0);
  script.OnTraceEvent("run", 3.5);
  script.RunDue(3.5, target);
  EXPECT_EQ(target.actions, (std::vector<std::string>{"press 1 1", "quit"}));
}

class ScriptTap : public vx::test::EngineFixture {};

TEST_F(ScriptTap, PressesAtTheCentreOfTheObjectAndReleasesBeforeTheNextFrame) {
  vx::SceneObject& canvas = world().CreateObject("UI");
  canvas.AddComponent<vx::UICanvas>();
  vx::SceneObject& button = world().CreateObject("Play", &canvas.GetTransform());
  vx::UIRect& rect = button.AddComponent<vx::UIRect>();
  // With anchors and pivot at zero, the position below is that of the rect's own corner, which
  // keeps the expected centre easy to work out.
  rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect.SetPivot({0.0f, 0.0f});
  rect.SetSize({200.0f, 100.0f});
  rect.SetPosition({100.0f, 200.0f}); // reference pixels; the 540 x 960 screen is half the reference
  world().CreateObject("Loose");

  // "Loose" exists but has no UIRect, and "Nowhere" does not exist. Neither may produce a press or
  // stop the script.
  Script script = Script::Parse("at 0 tap UI/Play\nat 0 tap Loose\nat 0 tap Nowhere\n", "s.script");
  RecordingTarget target;
  // No tap is in progress yet, so this must not record a release.
  target.ReleaseTap();
  script.RunDue(0.0, target);
  // The centre is (100 + 200 / 2, 200 + 100 / 2) = (200, 250) in reference pixels, and half of
  // that on this screen is (100, 125).
  EXPECT_EQ(target.actions, (std::vector<std::string>{"press 100 125"}))
      << "objects without a place on the screen are not tapped";
  target.ReleaseTap();
  target.ReleaseTap();
  EXPECT_EQ(target.actions, (std::vector<std::string>{"press 100 125", "release"})) << "one release per tap";
}

} // namespace
} // namespace voltrix::app
