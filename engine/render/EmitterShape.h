#pragma once
#include <glm/glm.hpp>

namespace vx {

// Where particles start and which way they go, in the system's local space:
//   Point: at the origin, in every direction;
//   Sphere: anywhere inside `radius`, outwards from the centre;
//   Box: anywhere inside `size` (centred), along local +z;
//   Cone: from a disc of `radius` across the local x-y plane, within `angle` degrees of local +z.
struct EmitterShape {
  enum class Kind { Point, Sphere, Box, Cone };
  Kind kind = Kind::Point;
  float radius = 0.5f;  // world units
  glm::vec3 size{1.0f}; // world units
  float angle = 25.0f;  // degrees from the cone's axis
};

} // namespace vx
