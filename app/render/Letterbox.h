#pragma once
// Letterbox: the portrait reference screen fitted into a framebuffer of any shape, centred, as large as it
// fits; what is left over on two sides stays as bars.

#include "app/render/Viewport.h"

namespace voltrix::app {

// The reference screen's shape: 1080 x 1920, a phone held upright.
inline constexpr int kReferenceWidth = 9;
inline constexpr int kReferenceHeight = 16;

// The game's viewport inside a framebuffer of `width` x `height` pixels; empty for an empty framebuffer.
Viewport FitLetterbox(int width, int height);

} // namespace voltrix::app
