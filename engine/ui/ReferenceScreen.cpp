/*
 * Reduces a screen size and its insets to one scale and offset; Rect and Of both end in Fit, so
 * canvas layout and pointer conversion share the same mapping.
 */
#include "engine/ui/ReferenceScreen.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace vx {

ReferenceScreen ReferenceScreen::Fit(int screenWidth, int screenHeight, ScreenInsets safeArea) {
  // Zero or negative sizes count as one pixel, before the insets are fitted to them.
  const int width = std::max(screenWidth, 1);
  const int height = std::max(screenHeight, 1);
  const ScreenInsets in = safeArea.FittedTo(width, height);
  const PixelRect screen{{0.0f, 0.0f}, {static_cast<float>(width), static_cast<float>(height)}};
  const PixelRect safe{{static_cast<float>(in.left), static_cast<float>(in.top)},
                       {static_cast<float>(width - in.left - in.right), static_cast<float>(height - in.top - in.bottom)}};
  const float scale = std::min(safe.size.x / Width, safe.size.y / Height);
  // On a 1080 x 2400 screen without insets the scale is min(1, 1.25) = 1 and the offset (0, 240),
  // so Safe() starts at y = -240.
  const glm::vec2 offset = safe.min + (safe.size - glm::vec2(Width, Height) * scale) * 0.5f;
  return {scale, offset, screen, safe};
}

PixelRect ReferenceScreen::Rect() {
  if (!Engine::HasCurrent()) return {{0.0f, 0.0f}, {Width, Height}};
  return Of(Engine::Current()).Safe();
}

ReferenceScreen ReferenceScreen::Of(const Engine& engine) {
  return Fit(engine.ScreenWidth(), engine.ScreenHeight(), engine.SafeArea());
}

} // namespace vx
