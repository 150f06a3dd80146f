#pragma once
// BoardIdentity: who the player is to the board, without an account: a random player id (32 hex digits,
// 128 bits) and a secret token (64 hex digits, 256 bits), made on the first ask for a ticket, and the name
// the player chose. Kept in the settings store under a key of its own,
//   "BoardPlayer": {"player":"<32 hex>","token":"<64 hex>","name":"<name or empty>"}
// so the progress and the settings records stay as they are. A record that does not read back whole is
// set aside by a new identity rather than sent half-made.

#include <optional>
#include <string>

namespace vx {
class SettingsStore;
}

namespace voltrix::app {

inline constexpr const char* kBoardPlayerKey = "BoardPlayer";

struct BoardIdentity {
  std::string player;
  std::string token;
  std::string name;

  // The stored identity; none when there is none yet or the stored one is not whole.
  static std::optional<BoardIdentity> Load(const vx::SettingsStore& store);
  // A new identity from the machine's random source (the browser's crypto on the page).
  static BoardIdentity Make();
  void Save(vx::SettingsStore& store) const;
};

// `digits` lowercase hex digits from the machine's random source.
std::string RandomHex(std::size_t digits);
bool IsLowerHex(const std::string& text, std::size_t digits);

} // namespace voltrix::app
