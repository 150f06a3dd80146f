#pragma once

#include <glm/glm.hpp>

namespace vx {

class Collider;

struct RaycastHit {
  glm::vec3 point{0.0f};
  float distance = 0.0f;        // world units from the ray's origin
  Collider* collider = nullptr; // valid for the rest of the frame; keep a Ref to hold on to it longer
};

} // namespace vx
