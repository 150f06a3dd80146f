#include <gtest/gtest.h>

#include "app/capture/ScreenshotSchedule.h"

namespace voltrix::app {
namespace {

using Files = std::vector<std::string>;

TEST(ScreenshotSchedule, HandsOutEachTimedShotOnceInTimeOrder) {
  Options options;
  options.screenshotsAt = {{2.0, "late.png"}, {0.5, "early.png"}, {0.5, "early-too.png"}};
  options.screenshotFile = "end.png";
  ScreenshotSchedule schedule(options);
  EXPECT_EQ(schedule.TakeDue(0.25), Files{});
  // The clock sums frame times: 30 frames of 1/60 s may come to a hair under 0.5, which still counts.
  double now = 0.0;
  for (int i = 0; i < 30; ++i)
    now += 1.0 / 60.0;
  EXPECT_EQ(schedule.TakeDue(now), (Files{"early.png", "early-too.png"}));
  EXPECT_EQ(schedule.TakeDue(1.0), Files{});
  EXPECT_EQ(schedule.TakeDue(5.0), Files{"late.png"});
  EXPECT_EQ(schedule.TakeDue(6.0), Files{});
  EXPECT_EQ(schedule.FinalFile(), "end.png");
}

} // namespace
} // namespace voltrix::app
