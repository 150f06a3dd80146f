#pragma once
// TweenHandle: a small value naming one running value animation (or sequence). Copy it freely.
// Once the animation completes or is killed the handle is inert: IsActive() is false and every call on
// it does nothing, so killing a finished animation is harmless.

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace vx {

class Tracked;
class TweenSystem;

class TweenHandle {
public:
  TweenHandle() = default;

  bool IsActive() const;
  // Stops now. complete=false: nothing more runs, no completion callback. complete=true: jumps to the
  // end (final values applied, the sequence's remaining callbacks run), then the completion callback.
  void Kill(bool complete = false) const;

  // Settings, for the animation's creator before its first step (the frame's tween phase).
  TweenHandle& SetEase(Ease ease);
  // Plays `count` times, each from the beginning; -1 repeats endlessly. Nested animations play once.
  TweenHandle& SetLoops(std::int32_t count);
  // Runs once, after the last loop (not when killed without completing).
  TweenHandle& OnComplete(std::function<void()> callback);
  // Runs after every step, once the new value is applied.
  TweenHandle& OnUpdate(std::function<void()> callback);
  // Ends the animation silently when `owner` is destroyed. Link every animation whose callbacks touch a
  // component to that component; transform targets are watched without it.
  TweenHandle& LinkTo(const Tracked& owner);
  // Advance in unscaled time, so a time scale of 0 does not hold it.
  TweenHandle& SetIgnoreTimeScale(bool ignore);

  std::uint32_t Index() const { return _index; }
  std::uint32_t Serial() const { return _serial; }
  friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

  // The running engine's tween system, which every handle talks to; nullptr between engines, where every
  // handle is inert.
  static TweenSystem* RunningSystem();

protected:
  friend class TweenSystem;
  TweenHandle(std::uint32_t index, std::uint32_t serial) : _index(index), _serial(serial) {}

  std::uint32_t _index = 0;
  std::uint32_t _serial = 0; // 0: no animation
};

} // namespace vx
