/*
 * Checks how the first locale of a run is chosen. Match maps one system language string to an
 * available locale code or to nothing; Choose goes through the command line, the stored code and
 * the system languages in that order, and ends at English.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localization/Localization.h"
#include "engine/platform/Log.h"
#include "game/localization/StartLocale.h"

namespace voltrix {
namespace {

const std::vector<vx::Locale> kAvailable = {{"en", "English (en)"}, {"de", "Deutsch (de)"}, {"pt-BR", "Português"}};

TEST(StartLocale, SystemLanguagesMatchByTagOrLanguage) {
  // "de_DE.UTF-8" has no table of its own and falls back to its language, "de". "pt-PT" finds
  // nothing, since the only Portuguese table is for another region. Letter case does not matter:
  // "DE_ch@euro" is still "de".
  const struct {
    const char* preferred;
    const char* code; // "" for none
  } cases[] = {
      {"de", "de"},  {"de_DE.UTF-8", "de"}, {"de-AT", "de"}, {"DE_ch@euro", "de"}, {"pt_BR", "pt-BR"},
      {"pt-PT", ""}, {"fr_FR", ""},         {"C", ""},       {"POSIX", ""},        {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StartLocale::Match(c.preferred, kAvailable), c.code) << c.preferred;
}

TEST(StartLocale, RunOverrideThenStoredThenSystemThenEnglish) {
  using List = std::vector<std::string>;
  const struct {
    const char* what;
    const char* runOverride;
    const char* stored;
    // In order of preference: fr_FR has no table, so the next entry decides, without a warning.
    List system;
    const char* chosen;
    std::size_t warnings;
  } cases[] = {
      {"first start, system language with a table", "", "", {"fr_FR", "de_DE.UTF-8"}, "de", 0},
      {"first start, no system language with a table", "", "", {"fr_FR", "C"}, "en", 0},
      {"first start, nothing from the system", "", "", {}, "en", 0},
      {"the stored choice beats the system", "", "pt-BR", {"de"}, "pt-BR", 0},
      {"the command line beats the stored choice", "en", "de", {"de"}, "en", 0},
      {"a stored code without a table falls back with one warning", "", "xx", {"de_AT"}, "de", 1},
  };
  // The switch is global, so it is turned back on after the loop. The capture still sees the
  // expected warning.
  vx::Log::SetStderrEnabled(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vx::LogCapture log;
    EXPECT_EQ(StartLocale::Choose(kAvailable, c.runOverride, c.stored, c.system), c.chosen);
    EXPECT_EQ(log.Lines().size(), c.warnings);
  }
  vx::Log::SetStderrEnabled(true);
}

} // namespace
} // namespace voltrix
