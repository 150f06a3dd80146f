/*
 * Keeps held controls as bits and the stick as a separate value, and works the axis out afresh
 * from both on each call.
 */
#include "app/window/SteeringInput.h"

#include <algorithm>
#include <cmath>

namespace voltrix::app {

namespace {

constexpr std::uint8_t Bit(DirectionControl control) {
  return static_cast<std::uint8_t>(1u << static_cast<unsigned>(control));
}

constexpr std::uint8_t kLeft = Bit(DirectionControl::ArrowLeft) | Bit(DirectionControl::KeyA) |
                               Bit(DirectionControl::PadLeft);
constexpr std::uint8_t kRight = Bit(DirectionControl::ArrowRight) | Bit(DirectionControl::KeyD) |
                                Bit(DirectionControl::PadRight);

} // namespace

void SteeringInput::SetHeld(DirectionControl control, bool held) {
  if (held) _held |= Bit(control);
  else _held &= static_cast<std::uint8_t>(~Bit(control));
}

// A NaN would pass through std::clamp and reach the axis, so a reading that is not finite counts
// as a centred stick.
void SteeringInput::SetStick(float x) { _stick = std::isfinite(x) ? std::clamp(x, -1.0f, 1.0f) : 0.0f; }

void SteeringInput::ReleaseAll() {
  _held = 0;
  _stick = 0.0f;
}

float SteeringInput::Axis() const {
  const bool left = (_held & kLeft) != 0;
  const bool right = (_held & kRight) != 0;
  // Both sides held give 1 - 1 = 0, and the stick stays ignored even then.
  if (left || right) return static_cast<float>(right) - static_cast<float>(left);
  const float travel = std::fabs(_stick);
  if (travel < kDeadZone) return 0.0f;
  // The travel beyond the dead zone, to a whole step: full travel is the full axis.
  const float lean = std::round((travel - kDeadZone) / (1.0f - kDeadZone) / kStep) * kStep;
  // A stick at -0.5 leans 0.25 / 0.75 = 0.33, which rounds to 7 steps: the axis is -0.35.
  return std::copysign(std::min(lean, 1.0f), _stick);
}

} // namespace voltrix::app
