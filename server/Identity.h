#pragma once
// Identity without accounts: a player is a random id and a secret token the game made; the board keeps
// the token's SHA-256 only and compares hashes in constant time. Display names follow the game's own rule
// (game/board/PlayerName.h), so that the board and the game never disagree on one.

#include <cstddef>
#include <string>
#include <string_view>

namespace voltrix::board {

inline constexpr std::size_t kPlayerIdDigits = 32;
inline constexpr std::size_t kTokenDigits = 64;
inline constexpr std::size_t kTicketDigits = 32;

// Exactly `digits` lowercase hex digits.
bool IsLowerHex(std::string_view text, std::size_t digits);

// SHA-256 of `bytes`, as 64 lowercase hex digits.
std::string Sha256Hex(std::string_view bytes);

// `bytes` random bytes from the system's generator, as lowercase hex. Throws std::runtime_error when the
// generator fails (nothing guessable is ever handed out instead).
std::string RandomHex(std::size_t bytes);

// Whether two hashes are equal, in a time that does not depend on where they differ.
bool SameHash(std::string_view a, std::string_view b);

} // namespace voltrix::board
