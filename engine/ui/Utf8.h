#pragma once
// Utf8: reading code points out of UTF-8 text, one at a time, without allocating.

#include <string_view>

namespace vx {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point starting at text[at], advancing `at` past it. A malformed or cut-off sequence reads as
// U+FFFD and skips one byte, so bad text still draws (with a box) instead of stopping.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

} // namespace vx
