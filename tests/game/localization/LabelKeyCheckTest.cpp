/*
 * Feeds small window documents, built in memory, to the check that player-visible label texts have
 * a localization key, and compares the error it throws. A table case supplies the components of
 * one label, Window wraps them into a full document, and a lambda plays the part of the string
 * tables. The letter test that tells words from symbols is checked on its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/ContentError.h"
#include "game/localization/LabelKeyCheck.h"

namespace voltrix {
namespace {

// A window: a panel with a keyed title, and one more label under test whose components are `label`.
vx::Json Window(const std::string& label) {
  // Title is keyed correctly, so a complaint can only concern Other. Panel is child 0 and Other is
  // child 1 inside it, hence the paths that start with /children/0/children/1.
  return vx::Json::parse(R"({"name": "W", "children": [{"name": "Panel", "children": [
    {"name": "Title", "components": [{"type": "TextLabel", "text": "PAUSED"},
      {"type": "RuntimeLocalizedText", "m_key": "pause.title", "m_text": "@Panel/Title:TextLabel"}]},
    {"name": "Other", "components": )" +
                         label + "}]}]}");
}

struct Case {
  const char* what;
  const char* label; // components of Panel/Other
  const char* error; // start of the message after the file name; empty: passes
};

const Case kCases[] = {
    {"a keyed label", R"([{"type": "TextLabel", "text": "SOUND"},
       {"type": "RuntimeLocalizedText", "m_key": "settings.sound", "m_text": "@Panel/Other:TextLabel"}])",
     ""},
    {"digits and symbols", R"([{"type": "TextLabel", "text": "05 ✕ ‖ ⚙ +"}])", ""},
    {"an empty text filled by code", R"([{"type": "TextLabel", "text": ""}])", ""},
    {"a name marked literal", R"([{"type": "TextLabel", "text": "VOLT-07", "literal": true}])", ""},
    {"English without a key", R"([{"type": "TextLabel", "text": "tap a switch"}])",
     "/children/0/children/1/components/0/text: player-visible"},
    {"Cyrillic without a key", R"([{"type": "TextLabel", "text": "ЗВУК"}])",
     "/children/0/children/1/components/0/text: player-visible"},
    {"a key for another label", R"([{"type": "TextLabel", "text": "SOUND"},
       {"type": "RuntimeLocalizedText", "m_key": "settings.sound", "m_text": "@Panel/Title:TextLabel"}])",
     "/children/0/children/1/components/0/text: player-visible"},
    {"a key the tables lack", R"([{"type": "TextLabel", "text": "SOUND"},
       {"type": "RuntimeLocalizedText", "m_key": "settings.sond", "m_text": "@Panel/Other:TextLabel"}])",
     "/children/0/children/1/components/1/m_key: 'settings.sond' is not in"},
};

TEST(LabelKeyCheck, NamesFileAndJsonPathOfATextWithoutKey) {
  // These two keys are the whole table, so the misspelt 'settings.sond' is reported at its m_key,
  // not at the label's text.
  const KeyExists known = [](std::string_view key) { return key == "pause.title" || key == "settings.sound"; };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::string error = c.error;
    try {
      CheckLabelKeys(Window(c.label), "UI/W.json", known);
      // Reached only when the check returned normally, which is right just for the cases without
      // an expected error.
      EXPECT_TRUE(error.empty()) << "expected: " << error;
    } catch (const vx::ContentError& e) {
      // rfind with start 0 can match only at the very beginning, so this is a prefix test: file
      // name and JSON path must agree, the rest of the wording is free.
      EXPECT_EQ(std::string(e.what()).rfind("UI/W.json: " + error, 0), 0u) << e.what();
    }
  }
}

// × (U+00D7) and ÷ (U+00F7) lie in the middle of the accented Latin letters, between É and ø, so a
// plain range test would take them for letters.
TEST(LabelKeyCheck, LettersOfTheGameAlphabetsCountSymbolsDoNot) {
  EXPECT_TRUE(HasLetter("é"));
  EXPECT_TRUE(HasLetter("ß"));
  EXPECT_TRUE(HasLetter("Ж"));
  EXPECT_FALSE(HasLetter("× ÷ … 123 -"));
}

} // namespace
} // namespace voltrix
