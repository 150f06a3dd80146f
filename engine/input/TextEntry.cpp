/*
 * Holds the text of one entry as UTF-8 and cuts it by characters, not bytes. Begin opens the
 * entry; Type, Erase and Replace change the text only while it is active; Commit or Cancel closes
 * it. Commit also stores a copy, which TakeCommitted hands out once.
 */
#include "engine/input/TextEntry.h"

namespace vx {

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text)
    if (!IsContinuation(c)) ++count;
  return count;
}

// The longest start of `text` with at most `characters` characters, ending on a character's boundary.
std::string_view FirstCharacters(std::string_view text, std::size_t characters) {
  // With "aéb" and a bound of 2, the third character starts at byte 3, so the first 3 bytes are
  // returned.
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(text[i])) continue;
    if (count == characters) return text.substr(0, i);
    ++count;
  }
  return text;
}

// Control characters (a newline from a paste, a tab) never belong in a one-line field.
std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
  return out;
}

} // namespace

void TextEntry::Begin(std::string_view initial, std::size_t maxCharacters) {
  _maxCharacters = maxCharacters;
  _text = std::string(FirstCharacters(Printable(initial), maxCharacters));
  _committed.reset();
  _active = true;
  ++_version;
}

void TextEntry::Cancel() {
  if (!_active) return;
  _active = false;
  ++_version;
}

void TextEntry::Type(std::string_view utf8) {
  if (!_active) return;
  const std::string typed = Printable(utf8);
  // Every change of the text is cut to the bound, so this unsigned subtraction does not wrap.
  const std::size_t room = _maxCharacters - Characters(_text);
  _text += FirstCharacters(typed, room);
  ++_version;
}

void TextEntry::Erase() {
  if (!_active || _text.empty()) return;
  // For "aé" (3 bytes) end steps back from 2 to 1, where "é" starts, which leaves "a".
  std::size_t end = _text.size() - 1;
  while (end > 0 && IsContinuation(_text[end]))
    --end;
  _text.erase(end);
  ++_version;
}

void TextEntry::Replace(std::string_view utf8) {
  if (!_active) return;
  _text = std::string(FirstCharacters(Printable(utf8), _maxCharacters));
  ++_version;
}

void TextEntry::Commit() {
  if (!_active) return;
  _active = false;
  _committed = _text;
  ++_version;
}

std::optional<std::string> TextEntry::TakeCommitted() {
  std::optional<std::string> out = std::move(_committed);
  // A moved-from optional still counts as holding a value; without the reset the next call would
  // report another commit.
  _committed.reset();
  return out;
}

} // namespace vx
