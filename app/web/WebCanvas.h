#pragma once
// WebCanvas: the page's canvas ("#canvas"). Its drawing buffer follows the size the page lays the canvas out
// at, in device pixels, so the game is drawn sharp on a dense screen. Positions of the page's events (CSS
// pixels of the browser window) become framebuffer pixels here, and back. The page's safe area (CSS
// env(safe-area-inset-*), measured on the page's "#safe-area" probe) is read here too.

#include <glm/glm.hpp>

#include "engine/core/ScreenInsets.h"

namespace voltrix::app {

class WebCanvas {
public:
  static constexpr const char* kSelector = "#canvas";
  static constexpr const char* kSafeAreaSelector = "#safe-area";

  // Matches the drawing buffer to the canvas's laid-out size and reads the safe area, when the browser has
  // reported a change of layout since the last call; true when either changed.
  bool Fit();
  glm::ivec2 Size() const { return _size; } // framebuffer pixels
  // The safe area of the canvas, framebuffer pixels.
  vx::ScreenInsets SafeArea() const { return _safeArea; }
  // Insets in CSS pixels, in framebuffer pixels.
  vx::ScreenInsets InPixels(const vx::ScreenInsets& css) const;

  glm::vec2 ToFramebuffer(glm::vec2 client) const;
  glm::vec2 ToClient(glm::vec2 framebuffer) const;

private:
  glm::ivec2 _size{0};
  glm::vec2 _origin{0.0f}; // the canvas's top-left corner, CSS pixels of the window
  glm::vec2 _scale{1.0f};  // framebuffer pixels per CSS pixel
  vx::ScreenInsets _safeArea;
};

} // namespace voltrix::app
