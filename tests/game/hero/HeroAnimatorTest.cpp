/*
 * Checks on simulated time how HeroAnimator raises the run speed and how the death fall ends,
 * reading the results from the Animator on the hero's own object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "game/hero/HeroAnimator.h"
#include "game/hero/HeroView.h"
#include "support/HeroFixture.h"

namespace voltrix {
namespace {

class HeroAnimatorTest : public test::HeroFixture {
protected:
  vx::Animator& RobotAnimator() const { return *Hero().Owner().GetComponent<vx::Animator>(); }
};

// Speed 1, raised by 0.5 every 2 s up to 2: the raise to 2.5 is never sent.
TEST_F(HeroAnimatorTest, SpeedClimbsInStepsAndStopsAtTheLastValueWithinTheMaximum) {
  Tune(Hero().Animator(),
       {{"_speed", 1.0f}, {"_stepScalingSpeed", 0.5f}, {"_timeBetweenSpeedScaling", 2.0f}, {"_maxSpeed", 2.0f}});
  std::vector<float> sent;
  for (int second = 1; second <= 9; second += 2) {
    // One second first and two after that puts the samples at 1, 3, 5, 7 and 9 s, midway between
    // the raises at 2, 4, 6 and 8 s, so a frame of rounding cannot change a reading.
    RunSeconds(second == 1 ? 1.0f : 2.0f);
    sent.push_back(RobotAnimator().GetFloat(HeroAnimator::Speed));
  }
  EXPECT_EQ(sent, (std::vector<float>{1.0f, 1.5f, 2.0f, 2.0f, 2.0f}));
}

TEST_F(HeroAnimatorTest, TheDeathFallEndsWithFalledOnce) {
  int falled = 0;
  Hero().Animator().Falled.Subscribe(this, [&] { ++falled; });
  RunFrames(2);
  Hero().Animator().PlayDie();
  RunSeconds(1.0f);
  EXPECT_EQ(RobotAnimator().CurrentStateName(), "Fall");
  EXPECT_EQ(falled, 0) << "the road keeps moving while the robot falls";
  RunSeconds(1.0f);
  EXPECT_EQ(falled, 1);
  // Two more seconds show that the event does not repeat before the continue.
  RunSeconds(2.0f);
  EXPECT_EQ(falled, 1);

  Hero().Animator().PlayRun();
  RunSeconds(0.5f);
  EXPECT_EQ(RobotAnimator().CurrentStateName(), "Run") << "a continue gets the robot running again";
}

} // namespace
} // namespace voltrix
