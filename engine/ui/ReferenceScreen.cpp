/*
 * Fits the reference rectangle into a screen by its tighter axis; canvas layout takes its
 * rectangle from the same fit.
 */
#include "engine/ui/ReferenceScreen.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace vx {

ReferenceScreen ReferenceScreen::Fit(int screenWidth, int screenHeight) {
  const glm::vec2 screen{static_cast<float>(std::max(screenWidth, 1)), static_cast<float>(std::max(screenHeight, 1))};
  // A 1080 x 2400 screen gives min(1, 1.25) = 1 and offset (0, 240), so Visible() starts at y =
  // -240.
  const float scale = std::min(screen.x / Width, screen.y / Height);
  return {scale, (screen - glm::vec2(Width, Height) * scale) * 0.5f};
}

PixelRect ReferenceScreen::Rect() {
  if (!Engine::HasCurrent()) return {{0.0f, 0.0f}, {Width, Height}};
  return Of(Engine::Current()).Visible();
}

ReferenceScreen ReferenceScreen::Of(const Engine& engine) { return Fit(engine.ScreenWidth(), engine.ScreenHeight()); }

} // namespace vx
