#pragma once
// The locale the game starts in, chosen before the first text shows, and the player's choice kept for the
// next start under the settings-store key "Locale" (beside "Progress" and "Settings", which it leaves alone).
//
// Order: a locale asked for on the command line (this run only); else the stored choice; else the first of
// the system's preferred languages that has a table; else English. A stored code without a table is
// passed over with one warning.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vx {
class Localization;
class SettingsStore;
struct Locale;
} // namespace vx

namespace voltrix {

class StartLocale final {
public:
  static constexpr const char* StoreKey = "Locale";
  static constexpr const char* Default = "en";

  StartLocale() = delete;

  // The available code a preferred language names: "de_DE.UTF-8", "de-AT" and "de" all name "de"; an exact
  // match ("pt-BR") wins over the language alone. Empty when none does.
  static std::string Match(std::string_view preferred, const std::vector<vx::Locale>& available);

  // The code to start in. `runOverride` must name an available locale when not empty (checked by the caller).
  static std::string Choose(const std::vector<vx::Locale>& available, std::string_view runOverride,
                            std::string_view stored, std::span<const std::string> systemPreferred);

  // Chooses with the store's "Locale" and selects it.
  static void Select(vx::Localization& localization, const vx::SettingsStore& store, std::string_view runOverride,
                     std::span<const std::string> systemPreferred);

  // Keeps the player's choice for the next start.
  static void Store(vx::SettingsStore& store, std::string_view code);
};

} // namespace voltrix
