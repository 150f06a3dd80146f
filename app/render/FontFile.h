#pragma once
// FontFile: the TrueType file the texts are drawn with.

#include <cstdint>
#include <string>
#include <vector>

namespace voltrix::app {

// DejaVu Sans, as Debian's fonts-dejavu-core installs it.
inline constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The whole file. Throws std::runtime_error naming the file when it cannot be read.
std::vector<std::uint8_t> ReadFontFile(const std::string& file);

} // namespace voltrix::app
