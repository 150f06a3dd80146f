#pragma once
// Screenshot: the game's viewport of a framebuffer, saved as a PNG file.

#include <string>

#include "app/render/Viewport.h"

namespace voltrix::app {

// False (with a logged error) when the file cannot be written.
bool SaveScreenshot(unsigned framebuffer, const Viewport& viewport, int framebufferHeight, const std::string& file);

} // namespace voltrix::app
