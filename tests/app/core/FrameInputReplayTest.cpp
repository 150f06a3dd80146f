// Everything that enters play through FrameInput must come out of a replay again: each kind of event is
// recorded, read back, fed through a second FrameInput and recorded again, and both records must match.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/core/FrameInput.h"
#include "app/replay/Replay.h"
#include "app/replay/ReplayRecorder.h"
#include "support/GameFixture.h"

namespace voltrix::app {
namespace {

using Kind = ReplayEvent::Kind;

struct KindCase {
  const char* name;
  std::function<void(FrameInput&)> feed;
  ReplayEvent recorded;
  [[maybe_unused]] friend void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }
};

// One row a kind: a kind added to the format without a row here fails to compile (-Wswitch).
KindCase RowOf(Kind kind) {
  switch (kind) {
  case Kind::Press: return {"Press", [](FrameInput& i) { i.Press({12.5f, 300.0f}); }, {kind, {12.5f, 300.0f}, ""}};
  case Kind::Move: return {"Move", [](FrameInput& i) { i.Move({-3.0f, 4000.0f}); }, {kind, {-3.0f, 4000.0f}, ""}};
  case Kind::Release:
    return {"Release", [](FrameInput& i) { i.Release({0.1f, 959.9f}); }, {kind, {0.1f, 959.9f}, ""}};
  case Kind::SkipVideo: return {"SkipVideo", [](FrameInput& i) { i.SkipVideo(); }, {kind, {}, ""}};
  case Kind::ClickVideo: return {"ClickVideo", [](FrameInput& i) { i.ClickVideo(); }, {kind, {}, ""}};
  case Kind::Pause: return {"Pause", [](FrameInput& i) { i.PauseForFocusLoss(); }, {kind, {}, ""}};
  case Kind::Resume:
    // Focus comes back only after it was lost: the pause goes first, in an earlier frame.
    return {"Resume", [](FrameInput& i) { i.RegainFocus(); }, {kind, {}, ""}};
  case Kind::Back: return {"Back", [](FrameInput& i) { i.Back(); }, {kind, {}, ""}};
  case Kind::Steer: return {"Steer", [](FrameInput& i) { i.Steer(-0.35f); }, {kind, {-0.35f, 0.0f}, ""}};
  case Kind::MainButton: return {"MainButton", [](FrameInput& i) { i.PressMainButton(); }, {kind, {}, ""}};
  case Kind::StartButton: return {"StartButton", [](FrameInput& i) { i.PressStartButton(); }, {kind, {}, ""}};
  case Kind::Screen: return {"Screen", [](FrameInput& i) { i.SetScreenSize(720, 1600); }, {kind, {720.0f, 1600.0f}, ""}};
  case Kind::AdOutcome:
    return {"AdOutcome", [](FrameInput& i) { i.SetNextAdOutcome("fail"); }, {kind, {}, "fail"}};
  }
  return {};
}

const Kind kKinds[] = {Kind::Press,      Kind::Move,        Kind::Release, Kind::SkipVideo,
                       Kind::ClickVideo, Kind::Pause,       Kind::Resume,  Kind::Back,
                       Kind::Steer,      Kind::MainButton,  Kind::StartButton, Kind::Screen,
                       Kind::AdOutcome};

class EveryEventKind : public test::GameFixture, public ::testing::WithParamInterface<Kind> {
protected:
  static constexpr float kDelta = 1.0f / 60.0f;

  // Frames: the lobby's first, one with `before` (if any), one with the event, one more; the recorder's text.
  std::string Record(const KindCase& row, bool loseFocusFirst) {
    FrameInput input(engine());
    ReplayRecorder recorder(ReplaySetup{});
    input.SetRecorder(&recorder);
    Frame(input);
    if (loseFocusFirst) {
      input.PauseForFocusLoss();
      Frame(input);
    }
    row.feed(input);
    Frame(input);
    Frame(input);
    EXPECT_TRUE(recorder.Finish());
    return recorder.Text();
  }
  // Plays `replay` through a fresh FrameInput that records again; that recorder's text.
  std::string PlayAndRecord(Replay& replay) {
    FrameInput input(engine());
    ReplayRecorder recorder(ReplaySetup{});
    input.SetRecorder(&recorder);
    for (float delta = 0.0f; replay.Next(input, delta);) {
      engine().Frame(delta);
      input.FrameDone(delta);
    }
    EXPECT_TRUE(recorder.Finish());
    return recorder.Text();
  }

private:
  void Frame(FrameInput& input) {
    engine().Frame(kDelta);
    input.FrameDone(kDelta);
  }
};

TEST_P(EveryEventKind, IsRecordedAndComesBackFromTheReplay) {
  const KindCase row = RowOf(GetParam());
  Boot();
  const bool loseFocusFirst = GetParam() == Kind::Resume;
  const std::string text = Record(row, loseFocusFirst);

  Replay replay = Replay::Parse(text, "kinds.replay");
  std::vector<ReplayEvent> events;
  for (const ReplayFrame& frame : replay.Frames())
    events.insert(events.end(), frame.events.begin(), frame.events.end());
  std::vector<ReplayEvent> expected;
  if (loseFocusFirst) expected.push_back({Kind::Pause, {}, ""});
  expected.push_back(row.recorded);
  EXPECT_EQ(events, expected) << text;

  EXPECT_EQ(PlayAndRecord(replay), text) << "what the replay put in is what was recorded";
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryEventKind, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& kind) { return RowOf(kind.param).name; });

} // namespace
} // namespace voltrix::app
