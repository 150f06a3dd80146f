#include "app/render/Letterbox.h"

namespace voltrix::app {

Viewport FitLetterbox(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  // Integer cross-multiplication keeps the exact 9:16 case free of rounding: the viewport is then the
  // whole framebuffer.
  const long long w = width;
  const long long h = height;
  Viewport v;
  if (w * kReferenceHeight > h * kReferenceWidth) {
    // Wider than the reference: bars left and right.
    v.height = height;
    v.width = static_cast<int>(h * kReferenceWidth / kReferenceHeight);
  } else {
    // Taller (or exact): bars above and below.
    v.width = width;
    v.height = static_cast<int>(w * kReferenceHeight / kReferenceWidth);
  }
  if (v.width < 1) v.width = 1;
  if (v.height < 1) v.height = 1;
  v.x = (width - v.width) / 2;
  v.y = (height - v.height) / 2;
  return v;
}

} // namespace voltrix::app
