// The names the board takes, checked by the game before it sends one.

#include <gtest/gtest.h>

#include <string>

#include "game/board/PlayerName.h"

namespace voltrix {
namespace {

TEST(PlayerName, LettersOfTheGamesScriptsDigitsSpacesAndDashesFromThreeToSixteen) {
  const struct {
    std::string name;
    bool valid;
  } cases[] = {
      {"Ann", true},
      {"Volt Kid-7", true},
      {"Ζωή", true},              // Greek
      {"Ёжик в тумане", true},    // Cyrillic, 13 characters in 24 bytes
      {"Ñandú-Ørsted", true},     // Latin with marks
      {"abcdefghijklmnop", true}, // 16
      {"abcdefghijklmnopq", false},
      {"ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", false}, // 17 Cyrillic letters: counted as characters, not bytes
      {"Al", false},
      {"", false},
      {" Ann", false},
      {"Ann ", false},
      {"Ann_1", false},
      {"Ann!", false},
      {"a\nb c", false},
      {"Ann\xC3", false},             // cut short
      {"A\xC0\xA0n", false},          // an overlong space
      {"Ann\xF0\x9F\x98\x80", false}, // an emoji the font does not draw
      {"×÷×", false},                 // Latin-1 signs among the letters
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsValidPlayerName(c.name), c.valid) << c.name;
}

} // namespace
} // namespace voltrix
