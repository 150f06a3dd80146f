/*
 * Holds one device state for the whole process: the current platform, an optional vibration
 * callback and a count of vibrations. The platform names sit in a single table that serves both
 * parsing and printing, so a new platform needs just one entry there.
 */
#include "engine/platform/Device.h"

#include <array>
#include <utility>

namespace vx {

namespace {

struct DeviceState {
  RuntimePlatform platform = RuntimePlatform::Desktop;
  Device::Vibrator vibrator;
  int vibrationCount = 0; // Vibrate is the only writer, besides Reset
};

// Built on first use, so it does not depend on the initialisation order of other statics.
DeviceState& State() {
  static DeviceState state;
  return state;
}

struct PlatformEntry {
  RuntimePlatform platform;
  std::string_view name;
};

constexpr std::array<PlatformEntry, 3> kPlatforms{{
    {RuntimePlatform::Desktop, "desktop"},
    {RuntimePlatform::Android, "android"},
    {RuntimePlatform::IPhone, "iphone"},
}};

// Folds only the first argument: "Android" matches "android", but a capital in the second would
// never match.
bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view lowerCase) {
  if (text.size() != lowerCase.size()) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
    if (c != lowerCase[i]) {
      return false;
    }
  }
  return true;
}

} // namespace

RuntimePlatform Device::Platform() { return State().platform; }

void Device::SetPlatform(RuntimePlatform platform) { State().platform = platform; }

std::optional<RuntimePlatform> Device::ParsePlatform(std::string_view name) {
  for (const PlatformEntry& entry : kPlatforms) {
    if (EqualsIgnoringAsciiCase(name, entry.name)) {
      return entry.platform;
    }
  }
  return std::nullopt;
}

const char* Device::PlatformName(RuntimePlatform platform) {
  for (const PlatformEntry& entry : kPlatforms) {
    if (entry.platform == platform) {
      // Usable as a C string because the table's views cover whole string literals, which end in a
      // null.
      return entry.name.data();
    }
  }
  return "unknown";
}

void Device::Vibrate() {
  DeviceState& state = State();
  // Counted even when no vibrator is set, so calls can be observed without a device.
  ++state.vibrationCount;
  if (state.vibrator) {
    state.vibrator();
  }
}

void Device::SetVibrator(Vibrator vibrator) { State().vibrator = std::move(vibrator); }

int Device::VibrationCount() { return State().vibrationCount; }

// Also drops the vibrator and returns the platform to Desktop.
void Device::Reset() { State() = DeviceState{}; }

} // namespace vx
