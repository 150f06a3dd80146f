#pragma once
// FontFile: the TrueType file the texts are drawn with.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace voltrix::app {

// The whole file. Throws std::runtime_error naming the file when it cannot be read.
std::vector<std::uint8_t> ReadFontFile(const std::filesystem::path& file);

} // namespace voltrix::app
