#pragma once
// Time: read access to the current engine's clock.

#include <cstdint>

namespace vx {

class Time {
public:
  static float Delta();         // scaled seconds of this frame (the physics step inside a physics step)
  static float UnscaledDelta(); // real seconds of this frame
  static float Scale();
  static void SetScale(float scale);
  static double ScaledTime();
  static double UnscaledTime();
  static std::uint64_t FrameCount();
};

} // namespace vx
