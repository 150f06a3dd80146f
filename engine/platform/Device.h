#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace vx {

enum class RuntimePlatform { Desktop, Android, IPhone };

// What the game asks of the phone itself: which platform it runs on and a short vibration.
// The app sets the platform and installs the haptics at start; tests install a counter.
// Main thread only.
class Device {
public:
  // Desktop until SetPlatform is called.
  static RuntimePlatform Platform();
  static void SetPlatform(RuntimePlatform platform);

  // "desktop", "android" or "iphone", in any letter case; nothing for anything else.
  static std::optional<RuntimePlatform> ParsePlatform(std::string_view name);
  // The lower-case name ParsePlatform reads back.
  static const char* PlatformName(RuntimePlatform platform);

  // Counts the request and forwards it to the installed vibrator, if any.
  static void Vibrate();

  using Vibrator = std::function<void()>;
  // Replaces the vibrator; an empty one makes Vibrate count only.
  static void SetVibrator(Vibrator vibrator);

  // Vibrate calls since the game started.
  static int VibrationCount();
  // Back to Desktop, no vibrator, count 0: as each engine starts (see Engine::CurrentSlot).
  static void Reset();
};

} // namespace vx
