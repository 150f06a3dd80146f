#pragma once
// WebCanvas: the page's canvas ("#canvas"). Its drawing buffer follows the size the page lays the canvas out
// at, in device pixels, so the game is drawn sharp on a dense screen. Positions of the page's events (CSS
// pixels of the browser window) become framebuffer pixels here, and back.

#include <glm/glm.hpp>

namespace voltrix::app {

class WebCanvas {
public:
  static constexpr const char* kSelector = "#canvas";

  // Matches the drawing buffer to the canvas's laid-out size; true when the size changed.
  bool Fit();
  glm::ivec2 Size() const { return _size; } // framebuffer pixels

  glm::vec2 ToFramebuffer(glm::vec2 client) const;
  glm::vec2 ToClient(glm::vec2 framebuffer) const;

private:
  glm::ivec2 _size{0};
  glm::vec2 _origin{0.0f}; // the canvas's top-left corner, CSS pixels of the window
  glm::vec2 _scale{1.0f};  // framebuffer pixels per CSS pixel
};

} // namespace voltrix::app
