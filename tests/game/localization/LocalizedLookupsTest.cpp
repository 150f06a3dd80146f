/*
 * Reads table entries through the static helper and through the service, and compares how they
 * answer. An entry may hold several variants separated by ';', and an index picks one. For a
 * missing variant the helper returns "No DATA" without a log line, while the service returns "No
 * translation" and logs a warning with the key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalizationFixture.h"
#include "engine/platform/Log.h"
#include "game/localization/LocalizationHelper.h"
#include "game/localization/TableLocalizationService.h"

namespace voltrix {
namespace {

using Table = LocalizationHelper::LocalizationTable;
constexpr const char* kWarning = "No Translation or Index found, Key:";

class LocalizedLookups : public test::LocalizationFixture {
protected:
  TableLocalizationService service;
  vx::LogCapture log;
};

TEST_F(LocalizedLookups, PickTheVariantAtTheIndexOrSayThereIsNone) {
  struct Case {
    const char* key;
    std::int32_t index;
    // A null tells a missing part from an empty one: "gaps" has four parts, of which 1 and 3 are
    // empty and come back as "", while index 4 is past the end.
    const char* variant; // nullptr: the entry has no such part
  } cases[] = {
      {"single", 0, "Whole entry"},
      {"single", 1, nullptr},
      {"switch", 0, "ON"},
      {"switch", 1, "OFF"},
      {"gaps", 1, ""},
      {"gaps", 2, "c"},
      {"gaps", 3, ""},
      {"gaps", 4, nullptr},
      {"switch", -1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " #" + std::to_string(c.index));
    // One capture serves the whole loop, so a warning from an earlier case would spoil the checks
    // of this one.
    log.Clear();
    EXPECT_EQ(LocalizationHelper::GetString(c.key, c.index, Table::Fail), c.variant ? c.variant : "No DATA");
    // Has to stand before the service call, which does log when the variant is missing.
    EXPECT_TRUE(log.Lines().empty()) << "the helper stays silent";
    EXPECT_EQ(service.GetStringByIndex(c.key, c.index, LocalizationTableType::Base),
              c.variant ? c.variant : "No translation");
    EXPECT_EQ(log.Contains(vx::LogLevel::Warning, kWarning + std::string(c.key)), c.variant == nullptr);
  }
}

TEST_F(LocalizedLookups, FollowTheSelectedLocaleWhateverTheTableSelector) {
  EXPECT_EQ(LocalizationHelper::GetString("single", Table::Base), "Whole entry");
  ASSERT_TRUE(Strings().SelectLocale("de"));
  for (Table table : {Table::Base, Table::Hud, Table::Settings})
    EXPECT_EQ(LocalizationHelper::GetString("switch", table), "AN;AUS");
  EXPECT_EQ(service.GetString("single", LocalizationTableType::Base), "Ganzer Eintrag");
}

TEST_F(LocalizedLookups, FormatArgumentsIntoTheEntryThenSplitIt) {
  const std::vector<std::string> seven{"7"};
  // The argument reaches both variants, so index 1 below yields "Bye 7"; index 2 is past the two
  // parts.
  EXPECT_EQ(service.GetStringWithArguments("greeting", LocalizationTableType::Base, seven), "Hi 7;Bye 7");
  EXPECT_EQ(service.GetStringWithArgumentsByIndex("greeting", 1, LocalizationTableType::Base, seven), "Bye 7");
  EXPECT_EQ(service.GetStringWithArgumentsByIndex("greeting", 2, LocalizationTableType::Base, seven), "No translation");
  EXPECT_TRUE(log.Contains(vx::LogLevel::Warning, std::string(kWarning) + "greeting"));
}

} // namespace
} // namespace voltrix
