/*
 * Makes, checks and stores the credentials the board knows a player by. Load holds the id and
 * token to the lengths and digits that Make gives them. Make stores nothing itself, so a new
 * identity lasts only if the caller saves it.
 */
#include "app/board/BoardIdentity.h"

#include <random>

#include "engine/platform/Json.h"
#include "engine/platform/SettingsStore.h"
#include "game/board/PlayerName.h"

namespace voltrix::app {

namespace {

constexpr std::size_t kPlayerDigits = 32;
constexpr std::size_t kTokenDigits = 64;

} // namespace

std::string RandomHex(std::size_t digits) {
  // getrandom natively; on the page the runtime's /dev/urandom, which is crypto.getRandomValues.
  std::random_device source;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(digits);
  // Each draw gives up to eight digits, lowest four bits first, so 32 digits take four draws; a
  // draw of 0x1F adds "f1000000".
  while (out.size() < digits) {
    std::uint32_t bits = source();
    for (int i = 0; i < 8 && out.size() < digits; ++i, bits >>= 4)
      out += kHex[bits & 0xF];
  }
  return out;
}

bool IsLowerHex(const std::string& text, std::size_t digits) {
  if (text.size() != digits) return false;
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::optional<BoardIdentity> BoardIdentity::Load(const vx::SettingsStore& store) {
  const std::optional<vx::Json> json = vx::ParseJson(store.GetString(kBoardPlayerKey));
  if (!json || !json->is_object()) return std::nullopt;
  BoardIdentity identity;
  if (!vx::ReadField(*json, "player", identity.player) || !vx::ReadField(*json, "token", identity.token) ||
      !vx::ReadField(*json, "name", identity.name))
    return std::nullopt;
  if (!IsLowerHex(identity.player, kPlayerDigits) || !IsLowerHex(identity.token, kTokenDigits)) return std::nullopt;
  // A bad name costs only the name: the id and token stay, so the board still sees the same
  // player.
  if (!identity.name.empty() && !IsValidPlayerName(identity.name)) identity.name.clear();
  return identity;
}

BoardIdentity BoardIdentity::Make() {
  BoardIdentity identity;
  identity.player = RandomHex(kPlayerDigits);
  identity.token = RandomHex(kTokenDigits);
  return identity;
}

void BoardIdentity::Save(vx::SettingsStore& store) const {
  vx::Json json = vx::Json::object();
  json["player"] = player;
  json["token"] = token;
  // Written even when empty, since Load gives up on a record whose name it cannot read.
  json["name"] = name;
  store.SetString(kBoardPlayerKey, vx::ToCompactJson(json));
}

} // namespace voltrix::app
