/*
 * Finds one part of a ';'-separated entry by walking its separators, without copying.
 */
#include "game/localization/StringVariants.h"

namespace voltrix {

std::optional<std::string_view> VariantAt(std::string_view entry, std::int32_t index) {
  if (index < 0) return std::nullopt;
  std::size_t begin = 0;
  for (std::int32_t part = 0; part < index; ++part) {
    const std::size_t separator = entry.find(kVariantSeparator, begin);
    if (separator == std::string_view::npos) return std::nullopt;
    // For "a;" and index 1, begin becomes 2, the entry's size, which substr accepts and returns as
    // an empty part.
    begin = separator + 1;
  }
  const std::size_t end = entry.find(kVariantSeparator, begin);
  return entry.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

} // namespace voltrix
