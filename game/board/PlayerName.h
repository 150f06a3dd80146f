#pragma once
// A player's name on the board: 3 to 16 characters, each a letter the game's font draws (Latin, Greek or
// Cyrillic), a digit, a space or a dash, with no space at either end. The board checks it too; the game
// checks before it sends, so that the player hears of a bad name at once.

#include <string>
#include <string_view>

namespace voltrix {

inline constexpr std::size_t kMinPlayerNameCharacters = 3;
inline constexpr std::size_t kMaxPlayerNameCharacters = 16;

bool IsValidPlayerName(std::string_view utf8);

} // namespace voltrix
