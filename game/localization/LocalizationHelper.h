#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace voltrix {

// Lookups in the base string table for the selected locale, with the engine's fallback rule for keys a
// locale lacks. Stateless.
class LocalizationHelper final {
public:
  // Which group of texts a label belongs to. Every selector resolves to the same base string table; it is
  // carried along so content can be split into tables later without touching the callers.
  enum class LocalizationTable : std::int32_t {
    Base = 0,
    Lobby = 1,
    Hud = 2,
    Pause = 3,
    Continue = 4,
    Fail = 5,
    Leaderboard = 6,
    Settings = 7,
  };

  // Shown for a variant the entry does not have.
  static constexpr const char* kNoData = "No DATA";

  LocalizationHelper() = delete;

  static std::string GetString(std::string_view key, LocalizationTable localizationTable);
  // Variant `index` of the entry (see StringVariants.h); "No DATA", silently, when there is none.
  static std::string GetString(std::string_view key, std::int32_t index, LocalizationTable localizationTable);

private:
  static const char* GetTableReference(LocalizationTable localizationTable);
};

} // namespace voltrix
