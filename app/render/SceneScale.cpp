/*
 * Judges frame timings and turns them into the share of pixels the world is drawn at. Observe
 * gathers a full stretch of timings, counts its misses, then steps down, waits, or hands over to
 * TryUp. Both directions go through StepTo, which clamps the value, restarts the calm count and
 * reports whether anything changed.
 */
#include "app/render/SceneScale.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace voltrix::app {

SceneScale SceneScale::Fixed(float scale) { return SceneScale(std::clamp(scale, kMin, 1.0f), false); }

SceneScale SceneScale::Adaptive() { return SceneScale(1.0f, true); }

bool SceneScale::Observe(float frameSeconds, float periodSeconds, float cpuSeconds) {
  if (!_adapts) return false;
  _frames[static_cast<std::size_t>(_judged)] = frameSeconds;
  _cpu[static_cast<std::size_t>(_judged)] = cpuSeconds;
  if (++_judged < kJudgedFrames) return false;
  _judged = 0;
  const bool justUp = std::exchange(_justUp, false);
  int missed = 0;
  // At a 16 ms period a frame misses above 17.6 ms, or above 4 ms of CPU time; a negative CPU time
  // never counts.
  for (std::size_t f = 0; f < _frames.size(); ++f)
    missed += _frames[f] > kMissedShare * periodSeconds || _cpu[f] > kCpuShare * periodSeconds ? 1 : 0;
  const bool missing = missed >= kMissedToStepDown;
  const bool lastMissed = std::exchange(_lastMissed, missing);
  if (missing && justUp) {
    _failedUps = std::min(_failedUps + 1, 8);
    return StepTo(_value - kStep);
  }
  if (missing && lastMissed) return StepTo(_value - kStep);
  if (missing) {
    _calmStretches = 0;
    return false;
  }
  ++_calmStretches;
  if (justUp) _failedUps = 0; // the step up held
  return TryUp(periodSeconds);
}

bool SceneScale::TryUp(float periodSeconds) {
  if (_value >= 1.0f) return false;
  const float next = std::min(_value + kStep, 1.0f);
  // Cost is taken to grow with the pixel count, the square of the scale: from 0.5 to 0.625 a 6 ms
  // median becomes 9.4 ms. Reordering the samples is harmless, as the next stretch overwrites them
  // all.
  const auto grownMedian = [&](std::array<float, kJudgedFrames>& seconds) {
    const auto middle = seconds.begin() + kJudgedFrames / 2;
    std::nth_element(seconds.begin(), middle, seconds.end());
    return *middle * (next * next) / (_value * _value);
  };
  // Failed steps lengthen the timed wait to 30, 60, 120, then 180 stretches.
  const int doubling = 1 << _failedUps;
  const bool roomShown = grownMedian(_frames) < kRoomShare * periodSeconds &&
                         grownMedian(_cpu) < kRoomShare * kCpuShare * periodSeconds && _calmStretches >= doubling;
  const bool waitedLongEnough = _calmStretches >= std::min(kFirstTryStretches * doubling, kLongestWaitStretches);
  if (!roomShown && !waitedLongEnough) return false;
  _justUp = true;
  return StepTo(next);
}

bool SceneScale::StepTo(float value) {
  const float stepped = std::clamp(value, kMin, 1.0f);
  _calmStretches = 0;
  if (stepped == _value) return false;
  _value = stepped;
  return true;
}

glm::ivec2 ScaledSize(glm::ivec2 game, float scale) {
  const auto side = [scale](int pixels) {
    return std::max(static_cast<int>(std::lround(static_cast<float>(pixels) * scale)), 1);
  };
  return {side(game.x), side(game.y)};
}

} // namespace voltrix::app
