#pragma once
// OverlayLayer: something drawn above the game's own UI, in the same batch (the video ad's overlay).

#include <glm/glm.hpp>

namespace voltrix::app {

class UiPass;

class OverlayLayer {
public:
  virtual ~OverlayLayer() = default;
  // Adds quads in viewport pixels; `referenceScale` is viewport pixels per reference pixel.
  virtual void AddTo(UiPass& ui, glm::vec2 viewportPixels, float referenceScale) = 0;
};

} // namespace voltrix::app
