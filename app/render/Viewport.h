#pragma once
// Viewport: a rectangle of framebuffer pixels, origin at the top-left corner (as the screen sees it;
// the GL calls flip it to their bottom-left origin).

namespace voltrix::app {

struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool Contains(float px, float py) const {
    return px >= static_cast<float>(x) && py >= static_cast<float>(y) && px < static_cast<float>(x + width) &&
           py < static_cast<float>(y + height);
  }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
};

} // namespace voltrix::app
