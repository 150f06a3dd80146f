/*
 * Serves string-table lookups by key, with or without arguments, and can cut the result down to
 * one variant. The by-index methods fetch the whole text through their plain counterparts, then
 * pass it to VariantOrPlaceholder, which picks the part or logs a warning and returns the
 * placeholder.
 */
#include "game/localization/TableLocalizationService.h"

#include <optional>

#include "engine/platform/Log.h"
#include "game/localization/StringDatabase.h"
#include "game/localization/StringVariants.h"

namespace voltrix {

// VariantAt splits on kVariantSeparator, not SplitChar; this stops the build if the two drift
// apart.
static_assert(TableLocalizationService::SplitChar == kVariantSeparator);

std::string TableLocalizationService::GetString(std::string_view key, LocalizationTableType tableType) {
  return StringDatabase().GetLocalizedString(GetTableReference(tableType), key);
}

std::string TableLocalizationService::GetStringWithArguments(std::string_view key, LocalizationTableType tableType,
                                                             const std::vector<std::string>& arguments) {
  return StringDatabase().GetLocalizedString(GetTableReference(tableType), key, arguments);
}

std::string TableLocalizationService::GetStringByIndex(std::string_view key, std::int32_t index,
                                                       LocalizationTableType tableType) {
  return VariantOrPlaceholder(GetString(key, tableType), index, key);
}

std::string TableLocalizationService::GetStringWithArgumentsByIndex(std::string_view key, std::int32_t index,
                                                                    LocalizationTableType tableType,
                                                                    const std::vector<std::string>& arguments) {
  // The split runs on the text returned for the arguments, so a ';' brought in by an argument
  // counts as a separator too. The temporary string lives until the call returns, by which time
  // the variant has been copied.
  return VariantOrPlaceholder(GetStringWithArguments(key, tableType, arguments), index, key);
}

const char* TableLocalizationService::GetTableReference(LocalizationTableType) { return kBaseStringTable; }

std::string TableLocalizationService::VariantOrPlaceholder(std::string_view entry, std::int32_t index,
                                                           std::string_view key) {
  if (const std::optional<std::string_view> variant = VariantAt(entry, index)) return std::string(*variant);
  vx::Log::Warning("No Translation or Index found, Key:" + std::string(key));
  return ErrorPlaceholder;
}

} // namespace voltrix
