#include "game/board/PlayerName.h"

#include "engine/ui/Utf8.h"

namespace voltrix {

namespace {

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
    // A malformed sequence reads as U+FFFD, which is no name's character.
    if (!IsNameCharacter(vx::NextCodePoint(utf8, at))) return false;
    if (++characters > kMaxPlayerNameCharacters) return false;
  }
  if (characters < kMinPlayerNameCharacters) return false;
  return utf8.front() != ' ' && utf8.back() != ' ';
}

} // namespace voltrix
