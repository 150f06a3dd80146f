/*
 * Runs coroutine tasks and repeating schedules on a component and records the frame number at
 * which they resume. A task runs up to its first wait inside the start call, and the engine's
 * frames resume it after that. Waits in seconds follow the scaled clock, while a wait for the next
 * frame does not. Tasks end with their owner, so the tests also stop, deactivate and destroy it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/time/TimedTask.h"
#include "support/EngineFixture.h"

namespace vx {
namespace {

// Exists only to own tasks and schedules, which are started through a component.
class Host : public Component {};

// The vector is held by reference across the waits, so it must outlive the task; the wait time is
// copied into the coroutine.
TimedTask Steps(std::vector<std::uint64_t>& frames, float wait) {
  frames.push_back(Time::FrameCount());
  co_await NextFrame();
  frames.push_back(Time::FrameCount());
  co_await WaitSeconds(wait);
  frames.push_back(Time::FrameCount());
}

class TimedTasks : public test::EngineFixture {};

TEST_F(TimedTasks, FirstStepRunsInsideStartAndWaitsFollowScaledTime) {
  Host& host = world().CreateObject("host").AddComponent<Host>();
  std::vector<std::uint64_t> frames;
  RunFrames(1);
  TaskHandle h = host.StartTimedTask(Steps(frames, 0.5f));
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{1}));
  RunFrames(1);
  EXPECT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1], 2u);
  RunFrames(29); // 29/60 s of the half second
  EXPECT_EQ(frames.size(), 2u);
  RunFrames(1);
  ASSERT_EQ(frames.size(), 3u);
  // The wait began in frame 2, and 0.5 s is 30 frames, hence frame 32.
  EXPECT_EQ(frames[2], 32u);
  EXPECT_FALSE(engine().Tasks().IsRunning(h));
}

TEST_F(TimedTasks, TimeScaleZeroHoldsSecondsButNotFrames) {
  Host& host = world().CreateObject("host").AddComponent<Host>();
  std::vector<std::uint64_t> frames;
  host.StartTimedTask(Steps(frames, 0.1f));
  Time::SetScale(0.0f);
  RunFrames(100);
  // The second entry shows that the frame wait passed under a stopped clock, while the 0.1 s wait
  // made no progress in the remaining frames.
  EXPECT_EQ(frames.size(), 2u);
  Time::SetScale(1.0f);
  RunFrames(6);
  EXPECT_EQ(frames.size(), 3u);
}

TEST_F(TimedTasks, EndOnStopDeactivationAndDestruction) {
  std::vector<std::uint64_t> a, b, c;
  SceneObject& oa = world().CreateObject("a");
  SceneObject& ob = world().CreateObject("b");
  SceneObject& oc = world().CreateObject("c");
  TaskHandle ha = oa.AddComponent<Host>().StartTimedTask(Steps(a, 0.0f));
  ob.AddComponent<Host>().StartTimedTask(Steps(b, 0.0f));
  oc.AddComponent<Host>().StartTimedTask(Steps(c, 0.0f));
  engine().Tasks().Stop(ha);
  ob.SetActive(false);
  world().Destroy(oc);
  RunFrames(3);
  EXPECT_EQ(a.size(), 1u);
  EXPECT_EQ(b.size(), 1u);
  // The second entry comes from the frame in which the object is still there; the third would need
  // one more frame, even with a wait of zero.
  EXPECT_EQ(c.size(), 2u) << "a destroyed object's task still runs in the frame of the request, then ends";
  EXPECT_EQ(engine().Tasks().RunningCount(), 0u);
}

TEST_F(TimedTasks, RepeatingScheduleRunsAfterDelayThenEveryPeriod) {
  Host& host = world().CreateObject("host").AddComponent<Host>();
  std::vector<std::uint64_t> runs;
  ScheduleHandle h = host.ScheduleRepeating([&] { runs.push_back(Time::FrameCount()); }, 0.5f, 0.25f);
  RunFrames(60);
  // 0.5 s is 30 frames and 0.25 s is 15, so the runs fall on 30, 45 and 60.
  EXPECT_EQ(runs, (std::vector<std::uint64_t>{30, 45, 60}));
  host.CancelSchedule(h);
  RunFrames(30);
  EXPECT_EQ(runs.size(), 3u);
}

} // namespace
} // namespace vx
