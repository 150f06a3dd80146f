#pragma once
// FramePacer: the real time between frames, clamped so that a stall (a dragged window, a debugger) does
// not throw the game forward. Without vsync it holds each frame to a sixtieth of a second, so the loop
// does not spin as fast as the machine goes; so it does when the driver accepts vsync but its swaps do
// not wait (some offscreen and remote displays): the first frames tell.

#include <chrono>

namespace voltrix::app {

class FramePacer {
public:
  static constexpr float kMaxFrameSeconds = 0.1f;
  static constexpr float kCappedFrameSeconds = 1.0f / 60.0f;

  explicit FramePacer(bool vsync) : _capped(!vsync) {}

  // Waits, when capped, until the frame's share of time has passed; then returns the real seconds since
  // the previous call (a sixtieth for the first), at most kMaxFrameSeconds.
  float NextFrame();
  // After a pause (window hidden): the next frame counts from now.
  void Restart() { _started = false; }
  bool Capped() const { return _capped; }

private:
  using Clock = std::chrono::steady_clock;
  static constexpr int kProbeFrames = 30;
  static constexpr float kFastestVsyncSeconds = 1.0f / 250.0f; // faster than any display: the swaps do not wait

  void ProbeVsync(float seconds);

  bool _capped;
  bool _started = false;
  Clock::time_point _previous;
  int _probed = 0; // frames measured while trusting vsync
  float _probedSeconds = 0.0f;
};

} // namespace voltrix::app
