#pragma once
// ClipCursor: where playback stands in one clip, and which of its events a step passes.
// A step covers (previous time, new time]; the first step after Start also covers time 0, so an event
// at 0 fires on the first step. A looping clip passes its events again on every lap; a clip that does
// not loop holds at its end, and an event at its very end fires once.

#include <cmath>
#include <cstddef>

#include "engine/render/AnimationClip.h"

namespace vx {

class ClipCursor {
public:
  void Start(const AnimationClip* clip) {
    _clip = clip;
    _time = 0.0;
    _fresh = true;
  }

  const AnimationClip* Clip() const { return _clip; }
  // Seconds of clip time since Start (laps included).
  double Time() const { return _time; }
  // The time to sample: within the lap for a looping clip, held at the end otherwise.
  float SampleTime() const {
    if (_clip == nullptr) return 0.0f;
    if (!_clip->loop) return static_cast<float>(std::min(_time, static_cast<double>(_clip->length)));
    return static_cast<float>(std::fmod(_time, static_cast<double>(_clip->length)));
  }
  // True once the clip has reached its end at least once (at once without a clip).
  bool FinishedOnce() const { return _clip == nullptr || _time + kTolerance >= _clip->length; }

  // Moves on by `seconds` of clip time, calling fire(event) for each event passed, in time order.
  // `fire` returns false to stop (the animator left the state).
  template <class Fire> void Advance(double seconds, Fire&& fire) {
    const double from = _time;
    const bool includeFrom = _fresh;
    _fresh = false;
    _time += seconds;
    if (_clip == nullptr || _clip->events.empty()) return;
    const double length = _clip->length;
    const double to = _clip->loop ? _time : std::min(_time, length);
    if (!_clip->loop && from >= length && !includeFrom) return;
    for (double lap = _clip->loop ? std::floor(from / length) * length : 0.0; lap <= to; lap += length) {
      for (const AnimationClip::Event& e : _clip->events) {
        const double at = lap + e.time;
        // Windows are shifted by the tolerance, so an event reached a hair early never fires twice.
        const bool after = includeFrom ? at >= from : at > from + kTolerance;
        if (after && at <= to + kTolerance && !fire(e)) return;
      }
      if (!_clip->loop) break;
    }
  }

private:
  static constexpr double kTolerance = 1e-6; // seconds; absorbs float drift of summed frame times

  const AnimationClip* _clip = nullptr;
  double _time = 0.0;
  bool _fresh = true;
};

} // namespace vx
