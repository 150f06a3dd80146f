/*
 * Loads both identifiers from one asset, checking each as it is read, so callers get a well-formed
 * pair or an exception.
 */
#include "game/ads/AdsSettings.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "engine/core/Templates.h"
#include "engine/platform/ContentReader.h"

namespace voltrix {

namespace {

constexpr std::size_t kGameIdDigits = 7;

bool IsGameId(const std::string& text) {
  // Unsigned char matters: isdigit is undefined for negative values, which non-ASCII bytes could
  // otherwise give.
  return text.size() == kGameIdDigits &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

struct GameIdCheck {
  // An empty result accepts the text; a string is the complaint.
  std::optional<std::string> operator()(const std::string& text) const {
    if (IsGameId(text)) return std::nullopt;
    return std::string("expected a string of seven decimal digits");
  }
};

} // namespace

AdsSettings AdsSettings::Load(const vx::Templates& templates) {
  vx::ContentReader reader(templates.Load(Path), templates.FileOf(Path).string(), "");
  AdsSettings settings;
  reader.Required("AndroidGameId", settings.AndroidGameId, GameIdCheck{});
  reader.Required("IOSGameId", settings.IOSGameId, GameIdCheck{});
  // Must follow the reads above, since a field not yet read counts as unknown.
  reader.CheckAllRead();
  return settings;
}

} // namespace voltrix
