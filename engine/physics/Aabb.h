#pragma once
// Aabb: an axis-aligned box in world space, the shape every collider is tested as.

#include <glm/glm.hpp>
#include <optional>

#include "engine/physics/Ray.h"

namespace vx {

struct Aabb {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  static Aabb FromCenterSize(const glm::vec3& center, const glm::vec3& size) {
    const glm::vec3 half = glm::abs(size) * 0.5f;
    return {center - half, center + half};
  }

  // Boxes that touch count as overlapping, so flat trigger zones (zero thickness) still meet things.
  bool Overlaps(const Aabb& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
           min.z <= other.max.z && other.min.z <= max.z;
  }

  // Distance along the ray at which it enters the box. A ray that starts inside the box, or misses it,
  // has no entry: rays hit the surfaces they cross on the way in.
  std::optional<float> RayEntry(const Ray& ray) const;
};

} // namespace vx
