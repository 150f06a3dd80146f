#pragma once

#include <glm/glm.hpp>

namespace vx {

// What a UI element learns about a pointer press, release or click.
struct PointerEvent {
  glm::vec2 screenPosition{0.0f};    // screen pixels, origin top-left
  glm::vec2 referencePosition{0.0f}; // the same point in reference pixels
};

} // namespace vx
