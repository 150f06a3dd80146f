#pragma once
// ScreenFit: where the game goes in a framebuffer of any shape, the one rule the window, the page and
// headless screenshots share. Portrait shapes from 3:4 (a tablet) to 9:21 (the longest phones) are filled
// edge to edge: the camera and the UI adapt to the shape. A wider framebuffer (a desktop window turned
// landscape) shows the 3:4 game at its full height between bars at the sides; a longer one the 9:21 game at
// its full width between bars above and below. The framebuffer's safe area is carried into the game's.

#include <glm/glm.hpp>

#include "app/render/Viewport.h"
#include "engine/core/ScreenInsets.h"

namespace voltrix::app {

struct ScreenFit {
  Viewport viewport;       // framebuffer pixels: the game's screen
  vx::ScreenInsets safeArea; // the game's screen pixels, fitted to it (ScreenInsets::FittedTo)
};

// The widest and the longest shapes filled edge to edge, width : height.
inline constexpr glm::ivec2 kWidestScreen{3, 4};
inline constexpr glm::ivec2 kLongestScreen{9, 21};

// `safeArea`: of the framebuffer, in its pixels. An empty framebuffer gives an empty viewport.
ScreenFit FitScreen(glm::ivec2 framebuffer, vx::ScreenInsets safeArea = {});

// `insets` given in a window's points, in the pixels of its framebuffer (`framebuffer` pixels for `points`).
vx::ScreenInsets InsetsInPixels(const vx::ScreenInsets& insets, glm::ivec2 points, glm::ivec2 framebuffer);

} // namespace voltrix::app
