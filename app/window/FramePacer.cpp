/*
 * Measures the real time between frames and, once the decision is capped, first sleeps until a
 * sixtieth has passed since the previous frame. Each measured time feeds the decision, which can
 * turn the cap on but never off again.
 */
#include "app/window/FramePacer.h"

#include <algorithm>
#include <thread>

#include "engine/platform/Log.h"

namespace voltrix::app {

void PacingDecision::Observe(float seconds) {
  if (_capped || _probed >= kProbeFrames) return;
  _probedSeconds += seconds;
  if (++_probed < kProbeFrames) return;
  // Thirty frames of 2 ms average 0.002 s, under the 0.004 s limit, so the cap goes on; at 16 ms
  // it stays off.
  if (_probedSeconds / kProbeFrames >= kFastestVsyncSeconds) return;
  _capped = true;
  vx::Log::Info("the swaps do not wait for the display: the frame rate is capped at 60");
}

float FramePacer::NextFrame() {
  if (!_started) {
    _started = true;
    _previous = Clock::now();
    return kCappedFrameSeconds;
  }
  if (_decision.Capped()) {
    const auto share = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kCappedFrameSeconds));
    std::this_thread::sleep_until(_previous + share);
  }
  const Clock::time_point now = Clock::now();
  const float seconds = std::chrono::duration<float>(now - _previous).count();
  _previous = now;
  _decision.Observe(seconds);
  return std::min(seconds, kMaxFrameSeconds);
}

} // namespace voltrix::app
