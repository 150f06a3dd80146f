/*
 * Tests Device's platform names, its current platform, and its vibration count with the optional
 * callback. This state is static and outlives a test, so the fixture resets it before and after
 * each one.
 */
#include "engine/platform/Device.h"

#include <optional>
#include <string_view>

#include <gtest/gtest.h>

namespace vx {
namespace {

class DeviceTest : public ::testing::Test {
protected:
  void SetUp() override { Device::Reset(); }
  // Also drops a vibrator whose lambda refers to locals of a finished test.
  void TearDown() override { Device::Reset(); }
};

TEST_F(DeviceTest, ParsesPlatformNames) {
  struct Case {
    std::string_view text;
    std::optional<RuntimePlatform> expected;
  };
  const Case cases[] = {
      {"desktop", RuntimePlatform::Desktop}, {"android", RuntimePlatform::Android},
      {"iphone", RuntimePlatform::IPhone},   {"Android", RuntimePlatform::Android},
      {"IPHONE", RuntimePlatform::IPhone},   {"", std::nullopt},
      {"ios", std::nullopt},                 {" android", std::nullopt},
      {"android2", std::nullopt},            {"andro", std::nullopt},
  };
  // Letter case is ignored, but the whole text must match: a leading space, an extra character or
  // a shortened name gives nullopt.
  for (const Case& c : cases) {
    EXPECT_EQ(Device::ParsePlatform(c.text), c.expected) << "'" << c.text << "'";
  }
}

TEST_F(DeviceTest, PlatformNameReadsBack) {
  for (RuntimePlatform platform : {RuntimePlatform::Desktop, RuntimePlatform::Android, RuntimePlatform::IPhone}) {
    EXPECT_EQ(Device::ParsePlatform(Device::PlatformName(platform)), platform) << Device::PlatformName(platform);
  }
}

TEST_F(DeviceTest, PlatformIsDesktopUntilSet) {
  EXPECT_EQ(Device::Platform(), RuntimePlatform::Desktop);
  Device::SetPlatform(RuntimePlatform::IPhone);
  EXPECT_EQ(Device::Platform(), RuntimePlatform::IPhone);
  Device::Reset();
  EXPECT_EQ(Device::Platform(), RuntimePlatform::Desktop);
}

TEST_F(DeviceTest, VibrateCountsAndForwardsToTheInstalledVibrator) {
  Device::Vibrate(); // nothing installed yet: counted all the same
  int buzzes = 0;
  Device::SetVibrator([&] { ++buzzes; });
  Device::Vibrate();
  Device::Vibrate();
  EXPECT_EQ(buzzes, 2);
  EXPECT_EQ(Device::VibrationCount(), 3);

  // Reset clears both the count and the vibrator, so the next call counts from 0 to 1 and buzzes
  // stays at 2.
  Device::Reset();
  Device::Vibrate();
  EXPECT_EQ(buzzes, 2);
  EXPECT_EQ(Device::VibrationCount(), 1);
}

} // namespace
} // namespace vx
