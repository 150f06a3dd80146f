#pragma once
// SequenceHandle: a timeline of value animations, intervals and callbacks, built right after creation
// (before its first step) and played by the tween phase like any animation:
//   Tweens::Sequence().AppendInterval(0.2f).Append(fadeIn).Append(fadeOut).SetLoops(-1);
// A callback at a time runs in the first step in which the sequence's time has reached it: a callback at
// time 0 runs on the sequence's first step (the tween phase of the frame it was made in), never inside
// Append/InsertCallback. Entries at the same time run in the order they were added. Each loop restarts
// the whole timeline, callbacks included; nested animations restart from the start values they took in
// the first loop.

#include <functional>

#include "engine/tween/TweenHandle.h"

namespace vx {

class SequenceHandle : public TweenHandle {
public:
  SequenceHandle() = default;

  // At the current end of the timeline. The animation must be fresh (not stepped, not nested elsewhere);
  // from now on the sequence drives it.
  SequenceHandle& Append(const TweenHandle& animation);
  SequenceHandle& AppendInterval(float seconds);
  SequenceHandle& AppendCallback(std::function<void()> callback);
  // At `seconds` from the start; lengthens the timeline when later than its end.
  SequenceHandle& InsertCallback(float seconds, std::function<void()> callback);

  // The handle settings, returning the sequence for chaining.
  SequenceHandle& SetLoops(std::int32_t count);
  SequenceHandle& OnComplete(std::function<void()> callback);
  SequenceHandle& LinkTo(const Tracked& owner);
  SequenceHandle& SetIgnoreTimeScale(bool ignore);

  // Seconds of one loop.
  float Duration() const;

private:
  friend class TweenSystem;
  SequenceHandle(std::uint32_t index, std::uint32_t serial) : TweenHandle(index, serial) {}
};

} // namespace vx
