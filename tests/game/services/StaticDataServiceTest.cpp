/*
 * Loads window configurations, first the shipped ones and then deliberately broken ones from a
 * folder beside this test. The shipped data must configure each of the six windows and leave
 * Unknown without an entry. The broken data must make loading throw a ContentError whose text
 * gives the file, the place in the JSON and the cause.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/ContentError.h"
#include "game/services/staticdata/StaticDataService.h"
#include "game/services/staticdata/WindowsStaticData.h"
#include "support/EngineFixture.h"

namespace voltrix {
namespace {

TEST(StaticData, TheShippedDataConfiguresTheSixWindowsAndNothingElse) {
  vx::Engine engine;
  StaticDataService service;
  service.Load();
  for (WindowId id : {WindowId::Pause, WindowId::Leaderboard, WindowId::Fail, WindowId::Continue, WindowId::Settings,
                      WindowId::Lobby}) {
    const WindowConfig* config = service.ForWindow(id);
    ASSERT_NE(config, nullptr) << WindowIdName(id);
    EXPECT_EQ(config->WindowId, id);
  }
  EXPECT_EQ(service.ForWindow(WindowId::Unknown), nullptr);
}

class BrokenStaticData : public vx::test::EngineFixture {
protected:
  BrokenStaticData() : EngineFixture(vx::EngineConfig{std::filesystem::path(__FILE__).parent_path() / "assets"}) {}

  // Whether `load` throws a ContentError whose message contains `expected`.
  template <class F> static ::testing::AssertionResult FailsWith(F&& load, const std::string& expected) {
    // Another type of exception is not caught and fails the test by itself. A wrong message is
    // reported in full, which sets it apart from the case where nothing was thrown.
    try {
      load();
    } catch (const vx::ContentError& e) {
      if (std::string(e.what()).find(expected) != std::string::npos) return ::testing::AssertionSuccess();
      return ::testing::AssertionFailure() << "the message was: " << e.what();
    }
    return ::testing::AssertionFailure() << "nothing was thrown";
  }
};

// Entries count from zero, so /Configs/2 is the third one: the error points at the repeat, not at
// the entry that configured Pause first.
TEST_F(BrokenStaticData, AnIdentifierConfiguredTwiceNamesTheSecondEntry) {
  StaticDataService service;
  EXPECT_TRUE(
      FailsWith([&] { service.Load(); }, "WindowStaticData.json: /Configs/2/WindowId: Pause is configured twice"));
}

TEST_F(BrokenStaticData, AMalformedEntryNamesTheFileAndTheField) {
  struct Case {
    const char* asset;
    const char* expected;
  } cases[] = {
      {"UnknownWindow", "UnknownWindow.json: /Configs/0/WindowId: unknown window 'Shop'"},
      {"MissingTemplate", "MissingTemplate.json: /Configs/0/Template: no template at 'UI/Windows/NoSuchPanel'"},
      {"UnknownField", "UnknownField.json: /Configs/0/Modal: unknown field"}};
  for (const Case& c : cases) {
    const std::string path = std::string("StaticData/Broken/") + c.asset;
    // Goes past the service, because each case needs a file of its own. The path is given without
    // the extension that the message shows.
    EXPECT_TRUE(FailsWith([&] { WindowsStaticData::Load(engine().GetTemplates(), path); }, c.expected));
  }
}

} // namespace
} // namespace voltrix
