/*
 * Fills the tween system with endless sequences and one-off moves, then counts heap allocations
 * while it advances. Everything that may allocate, such as creating objects, animations and
 * callbacks, happens before the counter is constructed.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "support/AllocationCounter.h"
#include "support/EngineFixture.h"

namespace vx {
namespace {
class TweenAllocation : public test::EngineFixture {};

TEST_F(TweenAllocation, AdvancingRunningAnimationsAllocatesNothing) {
  if (!test::CountAllocations::Works()) GTEST_SKIP() << "another operator new replacement is linked in";
  // A busy level: endless pulses with callbacks, axis animations that complete and free their records.
  std::vector<SceneObject*> zones;
  int ticks = 0;
  for (int i = 0; i < 100; ++i) {
    SceneObject& zone = world().CreateObject("zone");
    zones.push_back(&zone);
    Tweens::Sequence()
        .InsertCallback(0.0f, [&ticks] { ++ticks; })
        .Append(Tweens::Float(0.0f, 1.0f, 0.25f, [&ticks](float) { ++ticks; }))
        .Append(Tweens::ScaleY(zone.GetTransform(), 1.45f, 0.125f))
        .SetLoops(-1);
    // The durations run from 0.5 s to 1.49 s, so the moves finish at different times within the 2
    // s measured, and their release is counted too.
    Tweens::MoveY(zone.GetTransform(), -12.5f, 0.5f + 0.01f * static_cast<float>(i));
  }
  TweenSystem& tweens = engine().Tweens();
  // One step before counting keeps the work of the first step out of the measurement.
  tweens.Advance(EngineFixture::kFrame, EngineFixture::kFrame);

  test::CountAllocations count;
  for (int frame = 0; frame < 120; ++frame)
    tweens.Advance(EngineFixture::kFrame, EngineFixture::kFrame);
  EXPECT_EQ(count.Count(), 0u);
  // Shows that callbacks really ran, since an idle system would also allocate nothing.
  EXPECT_GT(ticks, 0);
  EXPECT_FLOAT_EQ(zones.back()->GetTransform().Position().y, -12.5f) << "the moves completed meanwhile";
}
} // namespace
} // namespace vx
