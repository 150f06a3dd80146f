#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/core/FrameDriver.h"
#include "app/core/GameHost.h"
#include "app/core/Options.h"
#include "app/replay/Replay.h"

namespace voltrix::app {
namespace {

// A window's frame with next to nothing to draw can come within microseconds of the last one: the run it
// belongs to must still be recorded as a replay that plays.
TEST(FrameDriver, AFrameQuickerThanAReplayCanHoldStillRecordsAPlayableRun) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("voltrix-frame-driver-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  Options options;
  options.assetsDir = VOLTRIX_ASSETS_DIR;
  options.dataDir = (folder / "data").string();
  options.recordFile = (folder / "run.replay").string();
  {
    GameHost host(options, {});
    FrameDriver driver(options, host, std::nullopt, std::nullopt);
    host.Boot();
    for (const float delta : {1.0f / 60.0f, 5e-5f, 0.0f, 1.0f / 60.0f})
      ASSERT_TRUE(driver.Frame(delta));
    ASSERT_EQ(driver.Finish(), 0);
  }
  EXPECT_NO_THROW(Replay::Load(options.recordFile));
  std::filesystem::remove_all(folder);
}

} // namespace
} // namespace voltrix::app
