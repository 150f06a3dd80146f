/*
 * Fills in animation records for the running engine. A factory asks TweenSystem::Create for a
 * record, writes the end values and the callbacks or transform into it, and returns the handle;
 * from then on the system's tween phase plays it. When the pool is full there is no record, the
 * writes are skipped and the handle goes back inert.
 */
#include "engine/tween/Tweens.h"

#include <cassert>

#include "engine/core/SceneObject.h"
#include "engine/tween/TweenSystem.h"

namespace vx {

namespace {

TweenSystem& System() {
  TweenSystem* system = TweenHandle::RunningSystem();
  assert(system != nullptr && "value animations need a running engine");
  return *system;
}

TweenHandle TransformAnimation(TweenKind kind, Transform& target, Axis axis, float to, float duration, Space space) {
  TweenHandle handle;
  if (TweenRecord* r = System().Create(kind, duration, handle)) {
    r->target = &target;
    // The token lets the system see that the object is gone before it touches the stored pointer.
    r->targetLife = target.Owner().LifeToken();
    r->axis = axis;
    r->space = space;
    r->toValue = to;
  }
  return handle;
}

} // namespace

TweenHandle Tweens::Float(float from, float to, float duration, FloatStep onStep) {
  TweenHandle handle;
  if (TweenRecord* r = System().Create(TweenKind::Float, duration, handle)) {
    r->fromValue = from;
    // Marks the start as known, so the first step does not sample one.
    r->hasFrom = true;
    r->toValue = to;
    r->floatStep = std::move(onStep);
  }
  return handle;
}

// hasFrom stays false, so the getter is called at the first step: if it returns 4 then and `to` is
// 10, the value runs from 4 to 10 in every loop, whatever it was at creation.
TweenHandle Tweens::Float(FloatGetter getter, FloatStep setter, float to, float duration) {
  TweenHandle handle;
  if (TweenRecord* r = System().Create(TweenKind::Float, duration, handle)) {
    r->floatGet = std::move(getter);
    r->toValue = to;
    r->floatStep = std::move(setter);
  }
  return handle;
}

TweenHandle Tweens::Color(const glm::vec4& from, const glm::vec4& to, float duration, ColorStep onStep) {
  TweenHandle handle;
  if (TweenRecord* r = System().Create(TweenKind::Color, duration, handle)) {
    r->fromColor = from;
    r->hasFrom = true;
    r->toColor = to;
    r->colorStep = std::move(onStep);
  }
  return handle;
}

TweenHandle Tweens::Color(ColorGetter getter, ColorStep setter, const glm::vec4& to, float duration) {
  TweenHandle handle;
  if (TweenRecord* r = System().Create(TweenKind::Color, duration, handle)) {
    r->colorGet = std::move(getter);
    r->toColor = to;
    r->colorStep = std::move(setter);
  }
  return handle;
}

TweenHandle Tweens::Move(Transform& target, Axis axis, float to, float duration, Space space) {
  return TransformAnimation(TweenKind::Move, target, axis, to, duration, space);
}
TweenHandle Tweens::MoveX(Transform& target, float to, float duration, Space space) {
  return Move(target, Axis::X, to, duration, space);
}
TweenHandle Tweens::MoveY(Transform& target, float to, float duration, Space space) {
  return Move(target, Axis::Y, to, duration, space);
}
TweenHandle Tweens::MoveZ(Transform& target, float to, float duration, Space space) {
  return Move(target, Axis::Z, to, duration, space);
}

// Space::Local only fills the parameter: the scale steps work on the local scale and do not look
// at space.
TweenHandle Tweens::Scale(Transform& target, Axis axis, float to, float duration) {
  return TransformAnimation(TweenKind::Scale, target, axis, to, duration, Space::Local);
}
TweenHandle Tweens::ScaleX(Transform& target, float to, float duration) { return Scale(target, Axis::X, to, duration); }
TweenHandle Tweens::ScaleY(Transform& target, float to, float duration) { return Scale(target, Axis::Y, to, duration); }
TweenHandle Tweens::ScaleZ(Transform& target, float to, float duration) { return Scale(target, Axis::Z, to, duration); }

SequenceHandle Tweens::Sequence() { return System().CreateSequence(); }

// Asks for the system directly, since with no engine running it answers 0 where System() would
// assert.
std::size_t Tweens::ActiveCount() {
  TweenSystem* system = TweenHandle::RunningSystem();
  return system != nullptr ? system->ActiveCount() : 0;
}

} // namespace vx
