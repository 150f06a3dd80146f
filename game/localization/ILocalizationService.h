#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/localization/LocalizationTableType.h"
#include "game/services/IService.h"

namespace voltrix {

// Texts by key from the localization tables for the selected locale. Arguments replace "{0}", "{1}"...
// in the entry; numbers are passed as decimal text.
class ILocalizationService : public IService {
public:
  virtual std::string GetString(std::string_view key, LocalizationTableType tableType) = 0;
  virtual std::string GetStringWithArguments(std::string_view key, LocalizationTableType tableType,
                                             const std::vector<std::string>& arguments) = 0;
  // Variant `index` of a ';'-separated entry.
  virtual std::string GetStringByIndex(std::string_view key, std::int32_t index, LocalizationTableType tableType) = 0;
  virtual std::string GetStringWithArgumentsByIndex(std::string_view key, std::int32_t index,
                                                    LocalizationTableType tableType,
                                                    const std::vector<std::string>& arguments) = 0;
};

} // namespace voltrix
