#pragma once
// SteeringInput: the sideways axis a desktop player holds, from the arrow keys, A and D, a pad's d-pad and
// its left stick. A key or d-pad direction held gives the full axis (both sides held cancel out); with none
// held, the stick leans the axis outside its dead zone, in steps, so that a stick's jitter does not become
// a stream of changes.

#include <cstdint>

namespace voltrix::app {

enum class DirectionControl : std::uint8_t { ArrowLeft, KeyA, PadLeft, ArrowRight, KeyD, PadRight };

class SteeringInput {
public:
  static constexpr float kDeadZone = 0.25f; // of the stick's travel
  static constexpr float kStep = 0.05f;     // of the axis

  void SetHeld(DirectionControl control, bool held);
  // The stick's sideways travel, -1 (left) to 1 (right).
  void SetStick(float x);
  // Focus lost: nothing is held any more (the key-up events go to another window).
  void ReleaseAll();
  // -1 (left) to 1 (right).
  float Axis() const;

private:
  std::uint8_t _held = 0; // a bit per DirectionControl
  float _stick = 0.0f;
};

} // namespace voltrix::app
