#include <gtest/gtest.h>

#include <algorithm>

#include "app/render/SceneScale.h"

namespace voltrix::app {
namespace {

constexpr float kPeriod = 1.0f / 60.0f;

// Feeds whole stretches of frames that each take `periods` of the display's period; returns the changes.
int Feed(SceneScale& scale, float periods, int stretches, int slowFrames = SceneScale::kJudgedFrames) {
  int changes = 0;
  for (int s = 0; s < stretches; ++s)
    for (int f = 0; f < SceneScale::kJudgedFrames; ++f)
      changes += scale.Observe((f < slowFrames ? periods : 0.5f) * kPeriod, kPeriod) ? 1 : 0;
  return changes;
}

SceneScale AdaptedDownTo(float value) {
  SceneScale scale = SceneScale::Adaptive();
  while (scale.Value() > value)
    Feed(scale, 2.0f, 1);
  return scale;
}

TEST(SceneScale, AFixedScaleIsClampedAndNeverMoves) {
  for (const float asked : {0.1f, 0.5f, 0.8f, 1.7f}) {
    SceneScale scale = SceneScale::Fixed(asked);
    EXPECT_EQ(scale.Value(), std::clamp(asked, SceneScale::kMin, 1.0f));
    EXPECT_EQ(Feed(scale, 3.0f, 10) + Feed(scale, 0.1f, 10), 0) << asked;
  }
}

TEST(SceneScale, MissedFramesStepItDownToHalfAndNoFurther) {
  SceneScale scale = SceneScale::Adaptive();
  EXPECT_EQ(scale.Value(), 1.0f);
  Feed(scale, 2.0f, 3, SceneScale::kMissedToStepDown - 1);
  EXPECT_EQ(scale.Value(), 1.0f) << "a few hitches in each stretch are let pass";
  Feed(scale, 2.0f, 1, SceneScale::kMissedToStepDown);
  Feed(scale, 1.0f, 1);
  EXPECT_EQ(scale.Value(), 1.0f) << "so is a stretch of them (a level loading for a moment)";
  Feed(scale, 2.0f, 2, SceneScale::kMissedToStepDown);
  EXPECT_EQ(scale.Value(), 1.0f - SceneScale::kStep) << "two stretches running";
  Feed(scale, 3.0f, 20);
  EXPECT_EQ(scale.Value(), SceneScale::kMin);
}

// Frames that show their cost, which grows with the world's pixels: a scale brought down to half climbs
// back quickly as far as the next step would leave room; a step that would not is tried only now and then,
// and the scale ends where frames keep to the period.
TEST(SceneScale, ItClimbsBackAsFarAsFramesKeepToThePeriod) {
  const struct {
    float fullCost; // a frame's busy time with the world at all the pixels, in periods
    float want;
  } cases[] = {
      {0.6f, 1.0f},  // 0.46 of the period at 0.875, 0.6 at 1: room all the way
      {1.2f, 0.875f}, // 0.68 at 0.75, 0.92 at 0.875 (tried, and held); 1.2 at 1 misses
      {2.0f, 0.625f}, // 0.5 at half, 0.78 at 0.625; 1.13 at 0.75 misses
      {5.0f, 0.5f},  // missing at half too: there is no lower
  };
  for (const auto& c : cases) {
    SceneScale scale = AdaptedDownTo(SceneScale::kMin);
    for (int stretch = 0; stretch < 300; ++stretch)
      Feed(scale, c.fullCost * scale.Value() * scale.Value(), 1);
    EXPECT_EQ(scale.Value(), c.want) << "a full frame of " << c.fullCost << " periods";
  }
}

// A display that holds every frame to its period hides the room left: a step up is tried after a while,
// stepped back when it misses, and tried again only after twice the wait.
TEST(SceneScale, FramesHeldToThePeriodTryAStepUpAndBackOffWhenItMisses) {
  SceneScale scale = AdaptedDownTo(0.875f);
  Feed(scale, 1.0f, SceneScale::kFirstTryStretches - 1);
  EXPECT_EQ(scale.Value(), 0.875f);
  Feed(scale, 1.0f, 1);
  EXPECT_EQ(scale.Value(), 1.0f) << "tried after the first wait";
  Feed(scale, 2.0f, 1);
  EXPECT_EQ(scale.Value(), 0.875f) << "stepped back at once";
  Feed(scale, 1.0f, 2 * SceneScale::kFirstTryStretches - 1);
  EXPECT_EQ(scale.Value(), 0.875f) << "the next try waits twice as long";
  Feed(scale, 1.0f, 1);
  EXPECT_EQ(scale.Value(), 1.0f);
  Feed(scale, 1.0f, 1);
  Feed(scale, 2.0f, 2);
  EXPECT_EQ(scale.Value(), 0.875f);
  Feed(scale, 1.0f, SceneScale::kFirstTryStretches);
  EXPECT_EQ(scale.Value(), 1.0f) << "a step that held resets the wait";
}

// Frames that keep to the display but keep the processor busy: the scale comes down until a frame's CPU
// time (which grows with the world's pixels) is within its share of the period, and stays where it is
// when the CPU time cannot be known (a page).
TEST(SceneScale, FramesThatKeepTheProcessorBusyBringItDown) {
  const struct {
    float fullCpu; // a frame's CPU time with the world at all the pixels, in periods; negative: not known
    float want;
  } cases[] = {
      {-1.0f, 1.0f}, // not known: judged by the busy time alone, which has room
      {0.2f, 1.0f},   // within the share at every pixel
      {0.6f, 0.625f}, // 0.34 of the period at 0.75 is over the share, 0.23 at 0.625 within it
      {2.0f, 0.5f},  // over it at half too: there is no lower
  };
  for (const auto& c : cases) {
    SceneScale scale = SceneScale::Adaptive();
    for (int stretch = 0; stretch < 300; ++stretch) {
      const float pixels = scale.Value() * scale.Value();
      for (int f = 0; f < SceneScale::kJudgedFrames; ++f)
        scale.Observe(0.3f * pixels * kPeriod, kPeriod, c.fullCpu < 0.0f ? -1.0f : c.fullCpu * pixels * kPeriod);
    }
    EXPECT_EQ(scale.Value(), c.want) << "a full frame of " << c.fullCpu << " periods of CPU time";
  }
}

TEST(SceneScale, ScaledSizesRoundAndKeepAPixel) {
  EXPECT_EQ(ScaledSize({1080, 2400}, 0.5f), glm::ivec2(540, 1200));
  EXPECT_EQ(ScaledSize({541, 961}, 0.5f), glm::ivec2(271, 481));
  EXPECT_EQ(ScaledSize({1, 1}, 0.5f), glm::ivec2(1, 1));
}

} // namespace
} // namespace voltrix::app
