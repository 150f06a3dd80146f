/*
 * Centres the game's screen in the framebuffer, cutting it down only when the shape is wider or
 * longer than the two limits, then reduces the safe area to the part that still reaches into that
 * screen. InsetsInPixels turns insets given in window points into the pixels FitScreen works in.
 */
#include "app/core/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace voltrix::app {

ScreenFit FitScreen(glm::ivec2 framebuffer, vx::ScreenInsets safeArea) {
  if (framebuffer.x <= 0 || framebuffer.y <= 0) return {};
  // Integer cross-multiplication keeps the limiting shapes themselves free of rounding: they fill it all.
  const long long w = framebuffer.x;
  const long long h = framebuffer.y;
  Viewport v{0, 0, framebuffer.x, framebuffer.y};
  // For 1920 x 1080, 7680 > 3240, so the width becomes 1080 * 3 / 4 = 810 and v.x 555; a left
  // inset of 600 then leaves 45.
  if (w * kWidestScreen.y > h * kWidestScreen.x)
    v.width = static_cast<int>(h * kWidestScreen.x / kWidestScreen.y);
  else if (w * kLongestScreen.y < h * kLongestScreen.x)
    v.height = static_cast<int>(w * kLongestScreen.y / kLongestScreen.x);
  // A 100 x 1 framebuffer would otherwise get a width of 0.
  v.width = std::max(v.width, 1);
  v.height = std::max(v.height, 1);
  v.x = (framebuffer.x - v.width) / 2;
  v.y = (framebuffer.y - v.height) / 2;

  // What the cut-outs take of the game's screen: nothing where a bar already lies between them.
  const vx::ScreenInsets inside{
      std::max(safeArea.top - v.y, 0),
      std::max(safeArea.right - (framebuffer.x - v.x - v.width), 0),
      std::max(safeArea.bottom - (framebuffer.y - v.y - v.height), 0),
      std::max(safeArea.left - v.x, 0),
  };
  return {v, inside.FittedTo(v.width, v.height)};
}

vx::ScreenInsets InsetsInPixels(const vx::ScreenInsets& insets, glm::ivec2 points, glm::ivec2 framebuffer) {
  // Without a size in points there is nothing to divide by, so the insets pass through unscaled.
  if (points.x <= 0 || points.y <= 0) return insets;
  const float sx = static_cast<float>(framebuffer.x) / static_cast<float>(points.x);
  const float sy = static_cast<float>(framebuffer.y) / static_cast<float>(points.y);
  const auto scaled = [](int value, float scale) { return static_cast<int>(std::lround(static_cast<float>(value) * scale)); };
  return {scaled(insets.top, sy), scaled(insets.right, sx), scaled(insets.bottom, sy), scaled(insets.left, sx)};
}

} // namespace voltrix::app
