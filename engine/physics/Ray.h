#pragma once
#include <glm/glm.hpp>

namespace vx {

// A half-line in world space; `direction` is normalised.
struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
  glm::vec3 PointAt(float distance) const { return origin + direction * distance; }
};

} // namespace vx
