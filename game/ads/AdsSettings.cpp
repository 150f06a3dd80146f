#include "game/ads/AdsSettings.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Templates.h"
#include "engine/platform/ContentError.h"

namespace voltrix {

namespace {

constexpr std::size_t kGameIdDigits = 7;

bool IsGameId(const std::string& text) {
  return text.size() == kGameIdDigits &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string ReadGameId(const vx::Json& json, const char* key, const std::string& file) {
  auto it = json.find(key);
  if (it == json.end() || !it->is_string() || !IsGameId(it->get_ref<const std::string&>()))
    throw vx::ContentError(file + ": /" + key + ": expected a string of seven decimal digits");
  return it->get<std::string>();
}

} // namespace

AdsSettings AdsSettings::Load(const vx::Templates& templates) {
  const vx::Json& json = templates.Load(Path);
  const std::string file = templates.FileOf(Path).string();
  if (!json.is_object()) throw vx::ContentError(file + ": expected an object with the game identifiers");
  for (auto field = json.begin(); field != json.end(); ++field)
    if (field.key() != "AndroidGameId" && field.key() != "IOSGameId")
      throw vx::ContentError(file + ": /" + field.key() + ": unknown field");
  return AdsSettings{ReadGameId(json, "AndroidGameId", file), ReadGameId(json, "IOSGameId", file)};
}

} // namespace voltrix
