#pragma once
// A table entry may hold several variants separated by ';' ("ON;OFF"). Splitting keeps empty parts, so
// "a;;b" has three parts and "a;" ends in an empty one; an entry without ';' is a single part.

#include <cstdint>
#include <optional>
#include <string_view>

namespace voltrix {

inline constexpr char kVariantSeparator = ';';

// Part `index` (zero-based) of `entry`, viewing into it; nothing when the index is negative or past the
// last part.
std::optional<std::string_view> VariantAt(std::string_view entry, std::int32_t index);

} // namespace voltrix
