/*
 * Picks the locale code to start in and stores the player's choice. Select reads the stored code,
 * Choose tries the sources in order of priority, and Match maps each system language name to an
 * available code.
 */
#include "game/localization/StartLocale.h"

#include <algorithm>
#include <cctype>

#include "engine/localization/Localization.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"

namespace voltrix {

namespace {

// "de_DE.UTF-8@euro" -> "de-de"; "pt_BR" -> "pt-br": the POSIX form and the tag form compare alike.
std::string Normalised(std::string_view name) {
  // Cuts off the encoding and modifier; without either, find_first_of gives npos and the whole
  // name stays.
  name = name.substr(0, name.find_first_of(".@"));
  std::string out;
  for (char c : name)
    out += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool Has(const std::vector<vx::Locale>& available, std::string_view code) {
  return std::any_of(available.begin(), available.end(), [&](const vx::Locale& l) { return l.code == code; });
}

} // namespace

std::string StartLocale::Match(std::string_view preferred, const std::vector<vx::Locale>& available) {
  const std::string wanted = Normalised(preferred);
  // The POSIX "C" locale, also written "C.UTF-8", names no language, so Choose moves on to the
  // next preference.
  if (wanted.empty() || wanted == "c" || wanted == "posix") return {};
  for (const vx::Locale& l : available)
    if (Normalised(l.code) == wanted) return l.code;
  // "de-at" becomes "de" here. Only the wanted name is shortened, so "pt" or "pt-PT" does not
  // match an available "pt-BR".
  const std::string language = wanted.substr(0, wanted.find('-'));
  for (const vx::Locale& l : available)
    if (Normalised(l.code) == language) return l.code;
  return {};
}

std::string StartLocale::Choose(const std::vector<vx::Locale>& available, std::string_view runOverride,
                                std::string_view stored, std::span<const std::string> systemPreferred) {
  if (!runOverride.empty()) return std::string(runOverride);
  if (!stored.empty()) {
    // Has compares codes exactly, without Normalised, so case and '-' matter here.
    if (Has(available, stored)) return std::string(stored);
    vx::Log::Warning("The stored locale '" + std::string(stored) + "' has no string table; using the system's");
  }
  for (const std::string& preferred : systemPreferred)
    if (std::string code = Match(preferred, available); !code.empty()) return code;
  // Returned without a check against the available list.
  return Default;
}

void StartLocale::Select(vx::Localization& localization, const vx::SettingsStore& store, std::string_view runOverride,
                         std::span<const std::string> systemPreferred) {
  localization.SelectLocale(
      Choose(localization.AvailableLocales(), runOverride, store.GetString(StoreKey), systemPreferred));
}

void StartLocale::Store(vx::SettingsStore& store, std::string_view code) {
  store.SetString(StoreKey, std::string(code));
}

} // namespace voltrix
