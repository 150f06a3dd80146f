/*
 * Reads a rectangle of a framebuffer into tightly packed RGBA bytes, then turns the rows over and
 * makes each pixel opaque.
 */
#include "app/render/PixelReadback.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace voltrix::app {

void ReadPixels(unsigned framebuffer, const Viewport& rect, int framebufferHeight, std::vector<std::uint8_t>& rgba) {
  const std::size_t row = static_cast<std::size_t>(rect.width) * 4;
  rgba.resize(row * static_cast<std::size_t>(rect.height));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  // No padding between rows, so the buffer size and the row swaps can count on exactly width x 4
  // bytes each.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // The rectangle counts y from the top, GL from the bottom: in a height of 720, y 100 with height
  // 500 starts at 120.
  glReadPixels(rect.x, framebufferHeight - rect.y - rect.height, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE,
               rgba.data());
  // GL hands the rows bottom first.
  for (int top = 0, bottom = rect.height - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(top)),
                     rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(top + 1)),
                     rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(bottom)));
  // The window's alpha is whatever blending left there; a screenshot is opaque.
  for (std::size_t i = 3; i < rgba.size(); i += 4)
    rgba[i] = 255;
}

} // namespace voltrix::app
