/*
 * Plays a trap's contact animation frame by frame and checks when the stretch and the slide begin
 * and where both end, for a first and a second contact.
 */
#include <gtest/gtest.h>

#include <optional>

#include "RoadFixture.h"
#include "game/road/TrapZone.h"
#include "game/road/TrapZoneAnimator.h"

namespace voltrix {
namespace {

class TrapZoneAnimatorTest : public test::RoadFixture {
protected:
  TrapZoneAnimatorTest() : zone(*Create("Road/TestTrap").GetComponent<TrapZone>()) { RunFrames(1); }

  float Height() const { return zone.GetTransform().Position().y; }
  float Stretch() const { return zone.GetTransform().LocalScale().y; }

  // Seconds from the contact until the first frame in which `changed` holds.
  template <class F> float SecondsUntil(F changed, float limit = 1.0f) {
    // The condition is tested after each frame, so the earliest answer is one kFrame; -1 means it
    // did not hold within `limit`.
    for (int frame = 1; static_cast<float>(frame) * kFrame <= limit; ++frame) {
      RunFrames(1);
      if (changed()) return static_cast<float>(frame) * kFrame;
    }
    return -1.0f;
  }

  TrapZone& zone;
};

TEST_F(TrapZoneAnimatorTest, StretchesThenSlidesDownAndASecondContactSinksItFurther) {
  zone.Animator().StartAnimation();
  const float stretchStarts = SecondsUntil([&] { return Stretch() > 1.0f; });
  // Counting resumes at the frame in which the stretch was seen, so this is the delay between the
  // two, not the time since contact.
  const float slideStarts = SecondsUntil([&] { return Height() < 0.0f; });
  EXPECT_LT(stretchStarts, 0.05f);
  EXPECT_NEAR(slideStarts, 0.2f, 2.0f * kFrame) << "the slide starts 0.2 s after the stretch";
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(Stretch(), 1.45f);
  EXPECT_NEAR(Height(), -12.5f, 1e-4f);

  // The slide adds up, -12.5 - 12.5 = -25, while the stretch ends at the same 1.45.
  zone.Animator().StartAnimation();
  RunSeconds(0.7f);
  EXPECT_FLOAT_EQ(Stretch(), 1.45f);
  EXPECT_NEAR(Height(), -25.0f, 1e-4f) << "from where it was, another 12.5 down";
}

} // namespace
} // namespace voltrix
