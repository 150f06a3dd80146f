#include "app/window/FramePacer.h"

#include <algorithm>
#include <thread>

namespace voltrix::app {

void PacingDecision::Observe(float busySeconds) {
  _busySeconds += busySeconds;
  if (++_judged < kJudgedFrames) return;
  const float mean = _busySeconds / static_cast<float>(kJudgedFrames);
  _judged = 0;
  _busySeconds = 0.0f;
  if (_vsync == Vsync::Refused) return;
  // Not logged: the log goes into the run's trace, which a replay of the run must give again line for line.
  _capped = mean < kHeldShare * _period;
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
