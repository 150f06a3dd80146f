/*
 * Checks that the game loop service stops and restarts scaled time, using a component whose timed
 * wait can finish only while that time advances.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/time/TimedTask.h"
#include "game/services/gameloop/GameLoopService.h"
#include "support/EngineFixture.h"

namespace voltrix {
namespace {

class Waiter final : public vx::Component {
public:
  bool done = false;
  vx::TimedTask WaitOneSecond() {
    co_await vx::WaitSeconds{1.0f};
    done = true;
  }
};

class GameLoopServiceTest : public vx::test::EngineFixture {
protected:
  GameLoopService service{nullptr, nullptr};
};

TEST_F(GameLoopServiceTest, MinTimeScaleFreezesGameTimeMaxRestoresItWhateverItWas) {
  Waiter& waiter = world().CreateObject("waiter").AddComponent<Waiter>();
  waiter.StartTimedTask(waiter.WaitOneSecond());

  service.SetMinTimeScale();
  const double frozenAt = engine().GetClock().ScaledTime();
  RunSeconds(2.0f);
  EXPECT_EQ(engine().GetClock().ScaledTime(), frozenAt);
  EXPECT_FALSE(waiter.done) << "timed waits stand still";

  // Leaving the scale at 0.5 first shows that the maximum sets 1.0 outright and restores no
  // earlier value; the repeated call must then leave it at 1.0.
  vx::Time::SetScale(0.5f);
  service.SetMaxTimeScale();
  service.SetMaxTimeScale();
  EXPECT_EQ(vx::Time::Scale(), 1.0f);
  RunSeconds(1.1f);
  EXPECT_TRUE(waiter.done);
}

} // namespace
} // namespace voltrix
