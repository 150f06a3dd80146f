#pragma once
// PixelReadback: the pixels of a rectangle of the bound read framebuffer, rows top to bottom, RGBA.

#include <cstdint>
#include <vector>

#include "app/render/Viewport.h"

namespace voltrix::app {

void ReadPixels(unsigned framebuffer, const Viewport& rect, int framebufferHeight, std::vector<std::uint8_t>& rgba);

} // namespace voltrix::app
