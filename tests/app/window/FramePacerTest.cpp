#include "app/window/FramePacer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace voltrix::app {
namespace {

constexpr float k60Hz = 1.0f / 60.0f;

// A stretch of judged frames, each busy for `seconds` (from its start to its swap's return), and whether
// the frames are capped after it.
struct Stretch {
  float seconds;
  bool cappedAfter;
};

struct PacingCase {
  const char* name;
  Vsync vsync;
  float period; // of the display, seconds
  std::vector<Stretch> stretches;
};

void PrintTo(const PacingCase& c, std::ostream* out) { *out << c.name; }

class FramePacing : public testing::TestWithParam<PacingCase> {};

// The pacer caps exactly where nothing else holds the frames to the display: no vsync, or a vsync whose
// swaps do not wait; and it keeps judging, so neither costly frames first nor a change of driver fools it.
TEST_P(FramePacing, CapsWhereverTheSwapsDoNotWait) {
  const PacingCase& c = GetParam();
  PacingDecision decision(c.vsync, c.period);
  EXPECT_EQ(decision.Capped(), c.vsync == Vsync::Refused) << "before any frame";
  for (std::size_t i = 0; i < c.stretches.size(); ++i) {
    for (int f = 0; f < PacingDecision::kJudgedFrames; ++f)
      decision.Observe(c.stretches[i].seconds);
    EXPECT_EQ(decision.Capped(), c.stretches[i].cappedAfter) << "after stretch " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Decisions, FramePacing,
    testing::Values(
        PacingCase{"VsyncHoldsEachSwap", Vsync::Accepted, k60Hz, {{k60Hz, false}, {k60Hz * 1.02f, false}}},
        PacingCase{"VsyncOnA144HzDisplay", Vsync::Accepted, 1.0f / 144.0f, {{1.0f / 144.0f, false}}},
        PacingCase{"VsyncAcceptedButSwapsDoNotWait", Vsync::Accepted, k60Hz, {{0.004f, true}, {0.001f, true}}},
        // Costly frames behind the curtain first need no cap; the cheap run after them does.
        PacingCase{"CostlyFramesFirstThenCheapOnes", Vsync::Accepted, k60Hz, {{0.022f, false}, {0.005f, true}}},
        // Capped, a frame that waits for the display takes a period up to its swap's return, sleep left out.
        PacingCase{"TheDisplayStartsHoldingTheSwaps", Vsync::Accepted, k60Hz, {{0.005f, true}, {k60Hz, false}}},
        PacingCase{"NoVsync", Vsync::Refused, k60Hz, {{k60Hz, true}, {0.001f, true}}},
        PacingCase{"NoVsyncAndASlowMachine", Vsync::Refused, k60Hz, {{0.05f, true}}}),
    [](const testing::TestParamInfo<PacingCase>& test) { return test.param.name; });

// A capped frame never comes sooner than the display's period after the previous one; a display that does
// not say its rate is taken for 60 Hz.
TEST(FramePacer, WithoutVsyncHoldsAFrameToTheDisplaysPeriod) {
  for (const float hz : {0.0f, 120.0f}) {
    FramePacer pacer(Vsync::Refused, hz);
    const float period = 1.0f / (hz > 0.0f ? hz : FramePacer::kDefaultRefreshHz);
    EXPECT_FLOAT_EQ(pacer.PeriodSeconds(), period) << hz;
    EXPECT_FLOAT_EQ(pacer.NextFrame(), period) << "the first frame at " << hz;
    EXPECT_GE(pacer.NextFrame(), period * 0.999f) << hz;
  }
}

} // namespace
} // namespace voltrix::app
