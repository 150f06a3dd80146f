/*
 * Checks text lookup by locale, the reports for incomplete or invalid locale data, the change
 * event and the filling of numbered placeholders. Lookups use the assets folder beside this
 * source, where French is the default and English the fallback. Invalid locale lists are written
 * to a temporary folder instead, and their errors are compared by file name, field path and
 * message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/localization/Localization.h"
#include "engine/platform/ContentError.h"
#include "engine/platform/Log.h"

namespace vx {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(__FILE__).parent_path() / "assets";

TEST(Localization, LooksUpTheSelectedLocaleThenTheFallbackThenTheKey) {
  // The missing entry looked up below is logged; this keeps it out of the test output until the
  // last line turns it on again.
  Log::SetStderrEnabled(false);
  Localization l(kAssets);
  ASSERT_EQ(l.AvailableLocales().size(), 2u);
  EXPECT_EQ(l.SelectedLocale()->code, "fr") << "the default locale";
  const std::string who[] = {"Ada"};
  EXPECT_EQ(l.GetLocalizedString("Words Table", "hello", who), "Bonjour Ada");
  EXPECT_EQ(l.GetLocalizedString("Words Table", "only.en"), "Only in English");
  // Created after the successful lookups, so the count below covers only the two lookups of
  // "nowhere".
  LogCapture log;
  EXPECT_EQ(l.GetLocalizedString("Words Table", "nowhere"), "nowhere");
  EXPECT_EQ(l.GetLocalizedString("Words Table", "nowhere"), "nowhere");
  EXPECT_EQ(log.Lines().size(), 1u) << "a missing entry is reported once";
  Log::SetStderrEnabled(true);
}

// The fixture's French table lacks "only.en": the content check names that file and the key's JSON path.
TEST(Localization, ContentCheckNamesTheTableThatLacksAKey) {
  Localization l(kAssets);
  EXPECT_TRUE(l.HasKey("Words Table", "only.en"));
  EXPECT_FALSE(l.HasKey("Words Table", "nowhere"));
  try {
    l.CheckTablesShareKeys();
    FAIL() << "expected a content error";
  } catch (const ContentError& e) {
    const std::string expected = (kAssets / "Localization/Words/fr.json").string() + ": /only.en: ";
    // rfind with start 0 can match only at the beginning, so the message must open with the file
    // and key path.
    EXPECT_EQ(std::string(e.what()).rfind(expected, 0), 0u) << e.what();
  }
}

// A locale list that every text would fall through is refused when it is read, naming the file and field.
TEST(Localization, ALocaleListThatCannotServeATextIsAContentError) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("voltrix-locales-" + std::to_string(::getpid()));
  struct Case {
    const char* json;
    const char* expected;
  } cases[] = {
      {R"({"locales": [], "tables": {}})", "/locales: expected at least one locale"},
      {R"({"locales": [{"code": "en", "name": "English"}], "default": "fr"})", "/default: 'fr' is not in"},
      {R"({"locales": [{"code": "en"}]})", "/locales/0/name: a value is required"},
      {R"({"locales": [{"code": "en", "name": "English"}], "colour": 1})", "/colour: unknown field"},
  };
  for (const Case& c : cases) {
    std::filesystem::create_directories(root / "Localization");
    std::ofstream(root / "Localization/Locales.json") << c.json;
    // A new object for each case, since the list file has just been overwritten. It is made
    // outside the try block: the error is expected from AvailableLocales, when the list is first
    // needed.
    Localization l(root);
    std::string error;
    try {
      l.AvailableLocales();
    } catch (const ContentError& e) {
      error = e.what();
    }
    EXPECT_NE(error.find("Locales.json: " + std::string(c.expected)), std::string::npos) << c.json << " gave: " << error;
  }
  std::filesystem::remove_all(root);
}

TEST(Localization, SelectingALocaleRaisesTheChange) {
  Localization l(kAssets);
  std::vector<std::string> seen;
  l.SelectedLocaleChanged.Subscribe(&seen, [&](const Locale& locale) { seen.push_back(locale.code); });
  EXPECT_TRUE(l.SelectLocale("en"));
  EXPECT_FALSE(l.SelectLocale("xx"));
  // One entry only: the refused "xx" raised nothing.
  EXPECT_EQ(seen, (std::vector<std::string>{"en"}));
  EXPECT_EQ(l.GetLocalizedString("Words Table", "hello"), "Hello {0}") << "no argument: the placeholder stays";
}

TEST(Localization, FormatsNumberedArguments) {
  const std::string args[] = {"a", "b"};
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {{"{0}-{1}-{0}", "a-b-a"}, {"{2}", "{2}"}, {"{{0}}", "{0}"}, {"{x}", "{x}"}, {"tail {", "tail {"}};
  // With two arguments, {2} has none and stays as it is. Doubled braces stand for single ones, so
  // {{0}} gives the text {0} and not "a". Names and an unclosed brace pass through unchanged.
  for (const Case& c : cases) EXPECT_EQ(Localization::Format(c.text, args), c.expected) << c.text;
}

} // namespace
} // namespace vx
