#pragma once
#include <glm/glm.hpp>

namespace vx {

// One live particle, in its system's simulation space (see ParticleSystem::SimulationToWorld).
struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f}; // units per second, from emission (velocity over lifetime comes on top)
  glm::vec4 color{1.0f};
  glm::vec4 startColor{1.0f};
  float size = 0.0f; // world units across
  float startSize = 0.0f;
  float age = 0.0f;      // seconds since emission
  float lifetime = 1.0f; // seconds
};

} // namespace vx
