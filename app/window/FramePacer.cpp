#include "app/window/FramePacer.h"

#include <algorithm>
#include <string>
#include <thread>

#include "engine/platform/Log.h"

namespace voltrix::app {

void PacingDecision::Observe(float busySeconds) {
  _busySeconds += busySeconds;
  if (++_judged < kJudgedFrames) return;
  const float mean = _busySeconds / static_cast<float>(kJudgedFrames);
  _judged = 0;
  _busySeconds = 0.0f;
  if (_vsync == Vsync::Refused) return;
  const bool capped = mean < kHeldShare * _period;
  if (capped == _capped) return;
  _capped = capped;
  const std::string rate = std::to_string(static_cast<int>(1.0f / _period + 0.5f));
  vx::Log::Info(capped ? "the swaps do not wait for the display: the frame rate is capped at " + rate
                       : "the display holds the swaps again: the frame rate is its own (" + rate + ")");
}

void PacingDecision::Restart() {
  _judged = 0;
  _busySeconds = 0.0f;
}

FramePacer::FramePacer(Vsync vsync, float refreshHz)
    : _period(1.0f / (refreshHz > 0.0f ? refreshHz : kDefaultRefreshHz)), _decision(vsync, _period) {}

void FramePacer::Restart() {
  _started = false;
  _decision.Restart();
}

float FramePacer::NextFrame() {
  const Clock::time_point ended = Clock::now(); // the previous frame's end: its swap has returned
  if (!_started) {
    _started = true;
    _previous = ended;
    return _period;
  }
  _decision.Observe(std::chrono::duration<float>(ended - _previous).count());
  Clock::time_point now = ended;
  if (_decision.Capped()) {
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(_period));
    std::this_thread::sleep_until(_previous + period);
    now = Clock::now();
  }
  const float seconds = std::chrono::duration<float>(now - _previous).count();
  _previous = now;
  return std::min(seconds, kMaxFrameSeconds);
}

} // namespace voltrix::app
