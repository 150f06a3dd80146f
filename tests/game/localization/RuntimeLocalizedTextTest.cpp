/*
 * Checks a component that keeps a label filled with one localized variant, passed through an
 * optional converter. Setup fills the label at once; after that a new key, a locale change or
 * enabling the object fills it again. The converter records or counts its calls, which shows how
 * often a refresh really happened. The last two tests cover a text that was given no label and one
 * whose label is destroyed first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalizationFixture.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/RuntimeLocalizedText.h"
#include "game/localization/RuntimeLocalizedTextService.h"

namespace voltrix {
namespace {

using Table = LocalizationHelper::LocalizationTable;

class LocalizedLabel : public test::LocalizationFixture {
protected:
  LocalizedLabel() : object(world().CreateObject("Label")), label(object.AddComponent<vx::TextLabel>()) {}

  // Declared before label, because members are initialised in this order and the label is added to
  // this object.
  vx::SceneObject& object;
  vx::TextLabel& label;
  RuntimeLocalizedTextService service;
  vx::LogCapture log;
};

TEST_F(LocalizedLabel, ShowsTheConvertedVariantAndFollowsLocaleChangesWhileEnabled) {
  std::vector<std::string> converterSaw;
  auto shout = [&](std::string text) {
    converterSaw.push_back(text);
    return "[" + text + "]";
  };
  service.Setup(label, "switch", shout, 1, Table::Settings);
  EXPECT_EQ(label.Text(), "[OFF]");
  EXPECT_EQ(converterSaw, (std::vector<std::string>{"OFF"})) << "the chosen variant, not the whole entry";

  Strings().SelectLocale("de");
  EXPECT_EQ(label.Text(), "[AUS]");
  EXPECT_TRUE(log.Contains(vx::LogLevel::Error, "UpdateText"));

  object.SetActive(false);
  // Emptied here so that the list compared at the end holds only what came after disabling.
  converterSaw.clear();
  Strings().SelectLocale("pl");
  EXPECT_EQ(label.Text(), "[AUS]") << "a disabled text does not follow";
  EXPECT_TRUE(converterSaw.empty());

  object.SetActive(true);
  EXPECT_EQ(label.Text(), "[NO]") << "enabling refreshes";
  Strings().SelectLocale("en");
  EXPECT_EQ(label.Text(), "[OFF]");
  // Enabling gives "NO" and the switch to en gives "OFF". A handler left over from the first
  // enabling would add a second "OFF".
  EXPECT_EQ(converterSaw, (std::vector<std::string>{"NO", "OFF"})) << "one refresh per change, no stale handler";
}

TEST_F(LocalizedLabel, UpdateKeyLooksTheNewKeyUp) {
  IRuntimeLocalizedText& text = service.Setup(label, "switch", {}, 0, Table::Base);
  EXPECT_EQ(label.Text(), "ON");
  text.UpdateKey("single");
  EXPECT_EQ(label.Text(), "Whole entry");
}

TEST_F(LocalizedLabel, WithoutALabelUpdatesAreIgnored) {
  label.SetText("kept");
  // Added without Setup, so it has no label, and it must not pick up the one on its own object.
  auto& text = object.AddComponent<RuntimeLocalizedText>();
  text.UpdateKey("switch");
  Strings().SelectLocale("de");
  EXPECT_EQ(label.Text(), "kept");
}

TEST_F(LocalizedLabel, ALabelDestroyedBeforeItsTextIsNoLongerTouched) {
  // The text sits on a second object so that it outlives the label's object.
  vx::SceneObject& holder = world().CreateObject("Holder");
  auto& text = holder.AddComponent<RuntimeLocalizedText>();
  int converted = 0;
  text.Setup(&label, "switch", 0, Table::Base, [&](std::string s) {
    ++converted;
    return s;
  });
  // Setup converts once; with that as the base, a count still at 1 after the locale change means
  // no further text was made.
  ASSERT_EQ(converted, 1);
  world().Destroy(object);
  RunFrames(1);
  Strings().SelectLocale("de");
  EXPECT_TRUE(log.Contains(vx::LogLevel::Error, "UpdateText")) << "the text still follows the locale";
  EXPECT_EQ(converted, 1) << "but makes no text for a label that is gone";
}

} // namespace
} // namespace voltrix
