/*
 * Drives the locale switcher through its real template on a headless engine: button clicks go in,
 * and the selected locale code, the label texts and the settings store are read back. The panel's
 * buttons work only after a frame has run, so the click tests run one first. The index stepping
 * and the name shortening are also checked as plain functions, without an engine. The last test
 * loads a template that lacks a reference and reads the error it throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LocalizationFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/platform/ContentError.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/LocaleSwap.h"

namespace voltrix {
namespace {

// Builds the panel in the constructor but runs no frame, so a test can still look at the state
// before the buttons are bound.
class LocaleSwapPanel : public test::LocalizationFixture {
protected:
  LocaleSwapPanel() : panel(engine().GetTemplates().Instantiate("UI/LocaleSwapPanel")) {}

  // The name must exist in the template with the right component, since both lookups are
  // dereferenced unchecked.
  vx::Button& Button(const char* name) { return *panel.FindDescendant(name)->GetComponent<vx::Button>(); }
  const std::string& Label(const char* name) {
    return panel.FindDescendant(name)->GetComponent<vx::TextLabel>()->Text();
  }
  const std::string& Selected() { return Strings().SelectedLocale()->code; }

  vx::SceneObject& panel;
};

// Starts at en, the first of the three locales, and steps through de and pl back to en. "English
// (en)" is cut right before the parenthesis, so the space stays in the expected text.
TEST_F(LocaleSwapPanel, NextCyclesAndWrapsShowingTheNameBeforeItsParenthesis) {
  RunFrames(1);
  EXPECT_EQ(Label("Value"), "English ");
  EXPECT_EQ(Label("SwitchLabel"), "OFF") << "the template's localized text filled itself";
  Button("Next").Click();
  EXPECT_EQ(Selected(), "de");
  EXPECT_EQ(Label("Value"), "German ");
  EXPECT_EQ(Label("SwitchLabel"), "AUS") << "the locale change reached the localized text";
  Button("Next").Click();
  EXPECT_EQ(Label("Value"), "Plain") << "a name without '(' is shown whole";
  Button("Next").Click();
  EXPECT_EQ(Selected(), "en") << "next from the last wraps to the first";
}

TEST_F(LocaleSwapPanel, TheChoiceIsStoredUnderItsOwnKeyBesideProgressAndSettings) {
  vx::SettingsStore& store = vx::SettingsStore::Current();
  // These two values are only there to be found unchanged after the locale has been written twice.
  store.SetString("Progress", "{\"p\":1}");
  store.SetString("Settings", "{\"s\":1}");
  RunFrames(1);
  Button("Next").Click();
  EXPECT_EQ(store.GetString("Locale"), "de");
  Button("Next").Click();
  EXPECT_EQ(store.GetString("Locale"), "pl");
  EXPECT_EQ(store.GetString("Progress"), "{\"p\":1}");
  EXPECT_EQ(store.GetString("Settings"), "{\"s\":1}");
}

// With three locales the index goes 0, 2, 1, 0.
TEST_F(LocaleSwapPanel, PreviousFromTheFirstGoesToTheLastThenBackInTurn) {
  RunFrames(1);
  Button("Prev").Click();
  EXPECT_EQ(Label("Value"), "Plain");
  Button("Prev").Click();
  EXPECT_EQ(Selected(), "de");
  Button("Prev").Click();
  EXPECT_EQ(Selected(), "en");
}

TEST_F(LocaleSwapPanel, ButtonsAreBoundAtTheFirstFrameAndReleasedWithThePanel) {
  Button("Next").Click();
  EXPECT_EQ(Selected(), "en") << "not bound before the first frame";
  RunFrames(1);
  EXPECT_EQ(Button("Next").ListenerCount(), 1u);
  EXPECT_EQ(Button("Prev").ListenerCount(), 1u);
  world().Destroy(panel);
  // The objects are counted after one more frame, so a destruction that waits for the frame to
  // pass has taken effect.
  RunFrames(1);
  EXPECT_EQ(world().ObjectCount(), 0u);
}

TEST(LocaleSwapSteps, BothDirectionsWrapAround) {
  // With -1 for an unlisted locale, next gives the first and previous the last. Plain wrapping
  // arithmetic would miss that: (-1 - 1 + 3) % 3 is 1, while the table wants 2. A single locale
  // steps to itself.
  struct Case {
    std::int32_t current, count, next, prev;
  } cases[] = {
      {0, 3, 1, 2},  // previous from the first is the last
      {1, 3, 2, 0},
      {2, 3, 0, 1},  // next from the last wraps
      {-1, 3, 0, 2}, // selected locale not in the list
      {-1, 2, 0, 1},
      {0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.count));
    EXPECT_EQ(LocaleSwap::NextIndex(c.current, c.count), c.next);
    EXPECT_EQ(LocaleSwap::PrevIndex(c.current, c.count), c.prev);
  }
}

// Only the first parenthesis counts, the space before it is kept, and a name that starts with one
// becomes empty.
TEST(LocaleSwapNames, CutBeforeTheFirstParenthesis) {
  EXPECT_EQ(LocaleSwap::ShortName("Chinese (Simplified) (zh)"), "Chinese ");
  EXPECT_EQ(LocaleSwap::ShortName("Deutsch"), "Deutsch");
  EXPECT_EQ(LocaleSwap::ShortName("(en)"), "");
}

// Leaves out the panel of the other fixture, so the faulty template is the only one a test loads.
class LocaleSwapContent : public test::LocalizationFixture {};

TEST_F(LocaleSwapContent, ASwitcherWithoutItsLabelFailsAtLoadNamingTheField) {
  try {
    engine().GetTemplates().Instantiate("UI/LocaleSwapWithoutValue");
    // Reached only when nothing was thrown; an exception of another type is not caught here and
    // fails the test too.
    FAIL() << "loaded without a label";
  } catch (const vx::ContentError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("LocaleSwapWithoutValue.json"), std::string::npos) << message;
    EXPECT_NE(message.find("_value"), std::string::npos) << message;
  }
}

} // namespace
} // namespace voltrix
