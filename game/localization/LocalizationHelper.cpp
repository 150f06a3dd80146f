/*
 * Looks up text in the base string table for the selected locale, either as the whole entry or as
 * one of its ';'-separated variants.
 */
#include "game/localization/LocalizationHelper.h"

#include "game/localization/LocalizationTableType.h"
#include "game/localization/StringDatabase.h"
#include "game/localization/StringVariants.h"

namespace voltrix {

std::string LocalizationHelper::GetString(std::string_view key, LocalizationTable localizationTable) {
  return StringDatabase().GetLocalizedString(GetTableReference(localizationTable), key);
}

std::string LocalizationHelper::GetString(std::string_view key, std::int32_t index,
                                          LocalizationTable localizationTable) {
  // VariantAt returns a view into this string, so it must stay alive until the chosen part is
  // copied into the result.
  const std::string entry = GetString(key, localizationTable);
  const std::optional<std::string_view> variant = VariantAt(entry, index);
  return variant ? std::string(*variant) : std::string(kNoData);
}

const char* LocalizationHelper::GetTableReference(LocalizationTable) { return kBaseStringTable; }

} // namespace voltrix
