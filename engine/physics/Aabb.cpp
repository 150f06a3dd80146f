/*
 * Intersects a ray with a box one axis at a time: each pair of faces gives an interval of
 * distances, and the ray is inside the box where all three overlap.
 */
#include "engine/physics/Aabb.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vx {

std::optional<float> Aabb::RayEntry(const Ray& ray) const {
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = ray.origin[axis];
    const float direction = ray.direction[axis];
    if (std::abs(direction) < 1e-12f) {
      // Parallel to this pair of faces: inside the slab or never.
      if (origin < min[axis] || origin > max[axis]) return std::nullopt;
      continue;
    }
    float near = (min[axis] - origin) / direction;
    float far = (max[axis] - origin) / direction;
    // A ray with a negative direction meets the max face first.
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    exit = std::min(exit, far);
    if (enter > exit) return std::nullopt;
  }
  // The box is behind the ray or around its origin: from z = 3 towards +z, a box spanning 2 to 4
  // gives -1.
  if (enter < 0.0f) return std::nullopt;
  return enter;
}

} // namespace vx
