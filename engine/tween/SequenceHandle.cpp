/*
 * Passes timeline building on to the running TweenSystem, which holds the timeline; the handle
 * only names it. With no system running the calls do nothing but still return the sequence, so a
 * chain stays valid. The setters wrap the base versions to return SequenceHandle&, which keeps
 * Append callable after them.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/tween/TweenSystem.h"

namespace vx {

SequenceHandle& SequenceHandle::Append(const TweenHandle& animation) {
  if (TweenSystem* system = TweenHandle::RunningSystem()) system->Append(*this, animation);
  return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  if (TweenSystem* system = TweenHandle::RunningSystem()) system->AppendInterval(*this, seconds);
  return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
  // The end is read at the moment of the call: after intervals of 0.2 and 0.3 the callback is
  // placed at 0.5.
  if (TweenSystem* system = TweenHandle::RunningSystem())
    system->InsertCallback(*this, Duration(), std::move(callback));
  return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float seconds, std::function<void()> callback) {
  if (TweenSystem* system = TweenHandle::RunningSystem()) system->InsertCallback(*this, seconds, std::move(callback));
  return *this;
}

SequenceHandle& SequenceHandle::SetLoops(std::int32_t count) {
  TweenHandle::SetLoops(count);
  return *this;
}

SequenceHandle& SequenceHandle::OnComplete(std::function<void()> callback) {
  TweenHandle::OnComplete(std::move(callback));
  return *this;
}

SequenceHandle& SequenceHandle::LinkTo(const Tracked& owner) {
  TweenHandle::LinkTo(owner);
  return *this;
}

SequenceHandle& SequenceHandle::SetIgnoreTimeScale(bool ignore) {
  TweenHandle::SetIgnoreTimeScale(ignore);
  return *this;
}

// Also 0 when no system runs or the record is gone, so 0 does not prove an empty timeline.
float SequenceHandle::Duration() const {
  TweenSystem* system = TweenHandle::RunningSystem();
  const TweenRecord* r = system != nullptr ? system->Find(*this) : nullptr;
  return r != nullptr ? r->duration : 0.0f;
}

} // namespace vx
