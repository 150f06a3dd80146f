#pragma once
// PixelRect: an axis-aligned rectangle in pixels (reference or screen), y growing downwards.

#include <glm/glm.hpp>

namespace vx {

struct PixelRect {
  glm::vec2 min{0.0f}; // top-left corner
  glm::vec2 size{0.0f};

  glm::vec2 Max() const { return min + size; }
  glm::vec2 Center() const { return min + size * 0.5f; }
  // Edges included, so a full-screen rectangle takes a touch on the last pixel row.
  bool Contains(glm::vec2 point) const {
    const glm::vec2 max = Max();
    return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
  }
  bool operator==(const PixelRect&) const = default;
};

} // namespace vx
