/*
 * Each call looks its TweenRecord up again through the running TweenSystem and edits it in place,
 * so no record pointer outlives a call. When no engine is current or the lookup fails, the call
 * has no effect, and setters still return the handle for chaining.
 */
#include "engine/tween/TweenHandle.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenSystem.h"

namespace vx {

TweenSystem* TweenHandle::RunningSystem() { return Engine::HasCurrent() ? &Engine::Current().Tweens() : nullptr; }

namespace {
TweenRecord* Record(const TweenHandle& handle) {
  TweenSystem* system = TweenHandle::RunningSystem();
  return system != nullptr ? system->Find(handle) : nullptr;
}
} // namespace

bool TweenHandle::IsActive() const { return Record(*this) != nullptr; }

void TweenHandle::Kill(bool complete) const {
  if (TweenSystem* system = TweenHandle::RunningSystem()) system->Kill(*this, complete);
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (TweenRecord* r = Record(*this)) r->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(std::int32_t count) {
  if (TweenRecord* r = Record(*this)) {
    // Set loops before appending the animation to a sequence; once it has a parent, this trips in
    // builds with asserts.
    assert(r->parent == TweenRecord::kNone && "nested animations play once");
    // 0 is stored as 1, so it plays once; negative counts are kept as given.
    r->loops = count == 0 ? 1 : count;
  }
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  // There is one slot, so a second call replaces the earlier callback.
  if (TweenRecord* r = Record(*this)) r->onComplete = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
  if (TweenRecord* r = Record(*this)) r->onUpdate = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::LinkTo(const Tracked& owner) {
  if (TweenRecord* r = Record(*this)) {
    // Keeps the owner's life token, not its address; linking again replaces the previous owner.
    r->linkLife = owner.LifeToken();
    r->linked = true;
  }
  return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
  if (TweenRecord* r = Record(*this)) r->ignoreTimeScale = ignore;
  return *this;
}

} // namespace vx
