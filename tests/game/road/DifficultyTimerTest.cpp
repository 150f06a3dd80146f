/*
 * Runs a difficulty timer whose thresholds have all passed after one frame, and records both its
 * event and its trace lines. Even then the steps must come one per frame, in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoadFixture.h"
#include "engine/platform/Trace.h"
#include "engine/time/Time.h"
#include "game/road/DifficultyTimer.h"

namespace voltrix {
namespace {

class DifficultyTimerTest : public test::RoadFixture {
protected:
  DifficultyTimerTest() {
    vx::Trace::SetWriter([this](std::string_view event, std::string_view args) {
      if (event == "difficulty") traced.emplace_back(args);
    });
    Create("Road/TestTimer")
        .GetComponent<DifficultyTimer>()
        ->SwitchedDifficulties.Subscribe(this, [this](Difficulties d) { raised.push_back(d); });
  }
  // The writer is global and its lambda holds this fixture, so it must be removed before the
  // fixture is gone.
  ~DifficultyTimerTest() override { vx::Trace::SetWriter({}); }

  std::vector<Difficulties> raised;
  std::vector<std::string> traced;
};

// All three thresholds lie within the first frame's time.
TEST_F(DifficultyTimerTest, RaisesOneDifficultyPerFrameInOrderAndStopsAtVeryHard) {
  vx::Time::SetScale(0.0f);
  RunFrames(10);
  EXPECT_TRUE(raised.empty()) << "stopped time counts nothing";
  vx::Time::SetScale(1.0f);

  RunFrames(1);
  EXPECT_EQ(raised, (std::vector{Difficulties::Medium}));
  RunFrames(1);
  EXPECT_EQ(raised, (std::vector{Difficulties::Medium, Difficulties::Hard}));
  // One of these frames brings VeryHard; the other nine show that nothing follows it.
  RunFrames(10);
  EXPECT_EQ(raised, (std::vector{Difficulties::Medium, Difficulties::Hard, Difficulties::VeryHard}));
  EXPECT_EQ(traced, (std::vector<std::string>{"Medium", "Hard", "VeryHard"}));
}

} // namespace
} // namespace voltrix
