#pragma once
#include <cstdint>

namespace vx {

// The local transform values a clip's curve can drive. Rotations are Euler angles in degrees.
enum class AnimatedProperty : std::uint8_t {
  PositionX,
  PositionY,
  PositionZ,
  RotationX,
  RotationY,
  RotationZ,
  ScaleX,
  ScaleY,
  ScaleZ,
};

// 0, 1, 2 for the x, y, z of the property's vector.
constexpr int AxisOf(AnimatedProperty p) { return static_cast<int>(p) % 3; }
// 0 position, 1 rotation, 2 scale.
constexpr int GroupOf(AnimatedProperty p) { return static_cast<int>(p) / 3; }

} // namespace vx
