#pragma once
// TextEntry: text typed into the one field that asks for it (the player's name). The field begins an entry;
// the platform, seeing it active, brings up its way of typing (the window's keyboard text input, the page's
// input box, which works with a phone's keyboard) and passes on what is typed, between frames. Enter commits,
// Esc cancels. The text is UTF-8, at most the field's bound of characters.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

class TextEntry {
public:
  // A field starts taking text, beginning with `initial` (cut to `maxCharacters`).
  void Begin(std::string_view initial, std::size_t maxCharacters);
  // The entry ends without a commit (the field went away, or Esc).
  void Cancel();
  bool Active() const { return _active; }
  const std::string& Text() const { return _text; }
  std::size_t MaxCharacters() const { return _maxCharacters; }
  // Rises with every change of the text or the state, so that a field redraws only on a change.
  std::uint32_t Version() const { return _version; }

  // The platform's side, while active: typed text is appended up to the bound (a partial character is not);
  // Erase takes the last character off; Replace puts the whole text (an input box's value); Commit ends the
  // entry with the text as it is.
  void Type(std::string_view utf8);
  void Erase();
  void Replace(std::string_view utf8);
  void Commit();

  // The field's side: the committed text, once.
  std::optional<std::string> TakeCommitted();

private:
  std::string _text;
  std::optional<std::string> _committed;
  std::size_t _maxCharacters = 0;
  std::uint32_t _version = 0;
  bool _active = false;
};

} // namespace vx
