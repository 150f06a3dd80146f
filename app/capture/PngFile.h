#pragma once
// PngFile: writes an RGBA image (rows top to bottom, 4 bytes a pixel) as a PNG file, making its folder.

#include <cstdint>
#include <string>
#include <vector>

namespace voltrix::app {

// False, with a logged error naming the file, when it cannot be written.
bool WritePng(const std::string& file, int width, int height, const std::vector<std::uint8_t>& rgba);

} // namespace voltrix::app
