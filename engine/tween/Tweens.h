#pragma once
// Tweens: makes value animations and sequences in the current engine's tween system (TweenSystem.h says
// when they step and what happens when the pool is full).
//
//   Tweens::Float(0.0f, 1.0f, 0.25f, [this](float x) { Blend(x); }).LinkTo(*this);
//   Tweens::ScaleY(zone.GetTransform(), 1.45f, 0.2f);
//   Tweens::MoveY(zone.GetTransform(), zone.GetTransform().Position().y - 12.5f, 0.25f);
//
// Every animation eases with kDefaultEase unless it sets its own. Animations of a transform end silently
// when its object is destroyed; animations whose callbacks touch a component should be linked to it
// (LinkTo). Animations keep running while their object is inactive.

#include <functional>
#include <glm/glm.hpp>

#include "engine/tween/Axis.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/Space.h"
#include "engine/tween/TweenHandle.h"

namespace vx {

class Transform;

class Tweens {
public:
  using FloatStep = std::function<void(float)>;
  using FloatGetter = std::function<float()>;
  using ColorStep = std::function<void(const glm::vec4&)>;
  using ColorGetter = std::function<glm::vec4()>;

  // From `from` to `to` over `duration` seconds; `onStep` receives the value at every step.
  static TweenHandle Float(float from, float to, float duration, FloatStep onStep);
  // From the getter's value at the first step to `to`; the setter receives the value at every step.
  static TweenHandle Float(FloatGetter getter, FloatStep setter, float to, float duration);
  static TweenHandle Color(const glm::vec4& from, const glm::vec4& to, float duration, ColorStep onStep);
  static TweenHandle Color(ColorGetter getter, ColorStep setter, const glm::vec4& to, float duration);

  // One axis of the position, from its value at the first step to `to`; the other axes are left as they
  // are at every step, so the object may move along them meanwhile.
  static TweenHandle Move(Transform& target, Axis axis, float to, float duration, Space space = Space::World);
  static TweenHandle MoveX(Transform& target, float to, float duration, Space space = Space::World);
  static TweenHandle MoveY(Transform& target, float to, float duration, Space space = Space::World);
  static TweenHandle MoveZ(Transform& target, float to, float duration, Space space = Space::World);

  // One axis of the local scale, likewise.
  static TweenHandle Scale(Transform& target, Axis axis, float to, float duration);
  static TweenHandle ScaleX(Transform& target, float to, float duration);
  static TweenHandle ScaleY(Transform& target, float to, float duration);
  static TweenHandle ScaleZ(Transform& target, float to, float duration);

  // An empty sequence; build it before the frame's tween phase.
  static SequenceHandle Sequence();

  // Animations alive in the current engine.
  static std::size_t ActiveCount();
};

} // namespace vx
