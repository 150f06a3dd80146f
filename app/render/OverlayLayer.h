#pragma once
// OverlayLayer: something drawn above the game's own UI, in the same batch (the video ad's overlay).

#include <glm/glm.hpp>

#include "engine/ui/ReferenceScreen.h"

namespace voltrix::app {

class UiPass;

class OverlayLayer {
public:
  virtual ~OverlayLayer() = default;
  // Adds quads in viewport pixels; `screen` places the reference screen and the safe area in the viewport.
  virtual void AddTo(UiPass& ui, const vx::ReferenceScreen& screen) = 0;
};

} // namespace voltrix::app
