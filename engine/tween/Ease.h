#pragma once
// Ease: the shape of a value animation's progress over its duration.

namespace vx {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InOutSine,
};

// The library's one default: out-quad, fast at first and settling into the target, which reads well for
// the colour pulses, stretches and slides of the game. Every animation uses it unless it sets its own.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress `t` in 0..1 (0 stays 0, 1 stays 1).
float EaseProgress(Ease ease, float t);

} // namespace vx
