#include "game/board/PlayerName.h"

#include <cstdint>
#include <optional>

namespace voltrix {

namespace {

// The next code point of well-formed UTF-8 (shortest form, no surrogates); nothing for a bad sequence.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  char32_t point = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    point = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    point = lead & 0x0F;
  } else {
    return std::nullopt; // the name's letters all lie below U+10000
  }
  if (at + length > text.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    point = (point << 6) | (byte(at + i) & 0x3F);
  }
  if ((length == 2 && point < 0x80) || (length == 3 && point < 0x800) || (point >= 0xD800 && point <= 0xDFFF))
    return std::nullopt;
  at += length;
  return point;
}

bool IsNameCharacter(char32_t c) {
  if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9')) return true;
  if (c == U' ' || c == U'-') return true;
  if (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) return true; // Latin-1 letters and Latin Extended-A/B
  if (c >= 0x386 && c <= 0x3CE && c != 0x387 && c != 0x38B && c != 0x38D && c != 0x3A2)
    return true;                             // Greek letters, with their accents
  if (c >= 0x400 && c <= 0x45F) return true; // Cyrillic letters
  return false;
}

} // namespace

bool IsValidPlayerName(std::string_view utf8) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<char32_t> c = NextCodePoint(utf8, at);
    if (!c || !IsNameCharacter(*c)) return false;
    if (++characters > kMaxPlayerNameCharacters) return false;
  }
  if (characters < kMinPlayerNameCharacters) return false;
  return utf8.front() != ' ' && utf8.back() != ' ';
}

} // namespace voltrix
