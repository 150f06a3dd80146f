#pragma once

#include "game/localization/ILocalizationService.h"

namespace voltrix {

// ILocalizationService over the engine's string database. Stateless. A variant the entry lacks logs the
// warning "No Translation or Index found, Key:<key>" and reads as "No translation".
class TableLocalizationService final : public ILocalizationService {
public:
  static constexpr char SplitChar = ';';
  static constexpr const char* ErrorPlaceholder = "No translation";

  std::string GetString(std::string_view key, LocalizationTableType tableType) override;
  std::string GetStringWithArguments(std::string_view key, LocalizationTableType tableType,
                                     const std::vector<std::string>& arguments) override;
  std::string GetStringByIndex(std::string_view key, std::int32_t index, LocalizationTableType tableType) override;
  // An index outside the parts gets the same warning and placeholder as GetStringByIndex.
  std::string GetStringWithArgumentsByIndex(std::string_view key, std::int32_t index, LocalizationTableType tableType,
                                            const std::vector<std::string>& arguments) override;

private:
  static const char* GetTableReference(LocalizationTableType tableType);
  static std::string VariantOrPlaceholder(std::string_view entry, std::int32_t index, std::string_view key);
};

} // namespace voltrix
