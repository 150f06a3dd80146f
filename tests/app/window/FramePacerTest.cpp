#include "app/window/FramePacer.h"

#include <gtest/gtest.h>

#include <ostream>

namespace voltrix::app {
namespace {

struct PacingCase {
  const char* name;
  Vsync vsync;
  float frameSeconds; // of every probed frame
  bool cappedAfterProbe;
};

void PrintTo(const PacingCase& c, std::ostream* out) { *out << c.name; }

class FramePacing : public testing::TestWithParam<PacingCase> {};

// The pacer sleeps exactly where nothing else holds the frame rate: no vsync, or a vsync that does not wait.
TEST_P(FramePacing, CapsExactlyWhenTheSwapsDoNotWait) {
  const PacingCase& c = GetParam();
  PacingDecision decision(c.vsync);
  EXPECT_EQ(decision.Capped(), c.vsync == Vsync::Refused) << "before any frame";
  for (int i = 0; i < PacingDecision::kProbeFrames; ++i)
    decision.Observe(c.frameSeconds);
  EXPECT_EQ(decision.Capped(), c.cappedAfterProbe);
  for (int i = 0; i < PacingDecision::kProbeFrames; ++i)
    decision.Observe(1.0f / 1000.0f);
  EXPECT_EQ(decision.Capped(), c.cappedAfterProbe) << "decided once, after the probe";
}

INSTANTIATE_TEST_SUITE_P(Decisions, FramePacing,
                         testing::Values(PacingCase{"VsyncHoldsEachSwap", Vsync::Accepted, 1.0f / 60.0f, false},
                                         PacingCase{"VsyncOnA144HzDisplay", Vsync::Accepted, 1.0f / 144.0f, false},
                                         PacingCase{"VsyncAcceptedButSwapsDoNotWait", Vsync::Accepted, 1.0f / 1000.0f,
                                                    true},
                                         PacingCase{"NoVsync", Vsync::Refused, 1.0f / 60.0f, true},
                                         PacingCase{"NoVsyncAndASlowMachine", Vsync::Refused, 1.0f / 20.0f, true}),
                         [](const testing::TestParamInfo<PacingCase>& test) { return test.param.name; });

// A capped frame never comes sooner than a sixtieth of a second after the previous one.
TEST(FramePacer, WithoutVsyncHoldsAFrameToASixtieth) {
  FramePacer pacer(Vsync::Refused);
  EXPECT_FLOAT_EQ(pacer.NextFrame(), FramePacer::kCappedFrameSeconds) << "the first frame";
  EXPECT_GE(pacer.NextFrame(), FramePacer::kCappedFrameSeconds * 0.999f);
}

} // namespace
} // namespace voltrix::app
