#pragma once
// FontFile: the TrueType file the texts are drawn with.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace voltrix::app {

inline constexpr std::size_t kMaxFontBytes = 64u << 20; // the largest font of many scripts is some 20 MB

// The whole file. Throws std::runtime_error naming the file when it cannot be read.
std::vector<std::uint8_t> ReadFontFile(const std::filesystem::path& file);

} // namespace voltrix::app
