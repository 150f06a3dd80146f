#pragma once
// UiVertex: one corner of a UI quad. Shapes (rounded rectangles, fills) are drawn from their distance to
// the rectangle's edge, worked out per pixel; letters from the glyph atlas's distances.

#include <cstdint>
#include <glm/glm.hpp>

namespace voltrix::app {

struct UiVertex {
  enum Mode : std::uint8_t { Shape = 0, Letter = 1, RadialShape = 2, Icon = 3 };

  glm::vec2 position;    // viewport pixels, origin top-left
  glm::vec2 uv;          // glyph atlas (letters)
  glm::vec2 local;       // pixels from the centre of the shape's whole rectangle
  glm::vec2 halfSize;    // of the shape's whole rectangle, pixels
  glm::vec4 style;       // mode, corner radius (pixels), radial fill fraction or icon shape, 1 behind the world
  std::uint8_t color[4]; // RGBA, straight alpha
};

} // namespace voltrix::app
