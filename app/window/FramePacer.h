#pragma once
// FramePacer: the real time between frames, clamped so that a stall (a dragged window, a debugger) does
// not throw the game forward. Where the display's vsync holds each swap, the pacer only measures; without
// vsync it holds each frame to a sixtieth of a second, so the loop does not spin as fast as the machine
// goes. A driver may accept vsync while its swaps do not wait (some offscreen and remote displays): the
// first frames tell, and the pacer caps from then on.

#include <chrono>

namespace voltrix::app {

enum class Vsync { Accepted, Refused };

// Whether the pacer holds frames to a sixtieth: exactly when the swaps do not wait for the display.
class PacingDecision {
public:
  static constexpr int kProbeFrames = 30;
  static constexpr float kFastestVsyncSeconds = 1.0f / 250.0f; // faster than any display: the swaps do not wait

  explicit PacingDecision(Vsync vsync) : _capped(vsync == Vsync::Refused) {}

  // One uncapped frame's real seconds; after kProbeFrames of them, too fast an average caps the frames.
  void Observe(float seconds);
  bool Capped() const { return _capped; }

private:
  bool _capped;
  int _probed = 0; // frames measured while trusting vsync
  float _probedSeconds = 0.0f;
};

class FramePacer {
public:
  static constexpr float kMaxFrameSeconds = 0.1f;
  static constexpr float kCappedFrameSeconds = 1.0f / 60.0f;

  explicit FramePacer(Vsync vsync) : _decision(vsync) {}

  // Waits, when capped, until the frame's share of time has passed; then returns the real seconds since
  // the previous call (a sixtieth for the first), at most kMaxFrameSeconds.
  float NextFrame();
  // After a pause (window hidden): the next frame counts from now.
  void Restart() { _started = false; }
  bool Capped() const { return _decision.Capped(); }

private:
  using Clock = std::chrono::steady_clock;

  PacingDecision _decision;
  bool _started = false;
  Clock::time_point _previous;
};

} // namespace voltrix::app
