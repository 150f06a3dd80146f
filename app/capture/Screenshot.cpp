#include "app/capture/Screenshot.h"

#include <cstdint>
#include <vector>

#include "app/capture/PngFile.h"
#include "app/render/PixelReadback.h"

namespace voltrix::app {

bool SaveScreenshot(unsigned framebuffer, const Viewport& viewport, int framebufferHeight, const std::string& file) {
  std::vector<std::uint8_t> rgba; // a screenshot is rare: its buffer is made for it
  ReadPixels(framebuffer, viewport, framebufferHeight, rgba);
  return WritePng(file, viewport.width, viewport.height, rgba);
}

} // namespace voltrix::app
