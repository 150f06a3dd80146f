/*
 * Loads three deliberately incomplete window templates and requires each load to throw a
 * ContentError whose message holds both the template's file name and the field at fault.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Templates.h"
#include "engine/platform/ContentError.h"
#include "support/EngineFixture.h"

namespace voltrix {
namespace {

// Broken window content is found when the template loads, with the file and the field named.
class WindowContentErrors : public vx::test::EngineFixture {
protected:
  // The asset root is the assets folder beside this source, found through __FILE__, so the broken
  // templates load from there.
  WindowContentErrors() : EngineFixture(vx::EngineConfig{std::filesystem::path(__FILE__).parent_path() / "assets"}) {}
};

TEST_F(WindowContentErrors, NameTheFileAndTheField) {
  struct Case {
    const char* path;
    const char* field;
  } cases[] = {
      {"UI/Broken/ContinueWithoutCountdown", "_delayBeforeTransition"},
      {"UI/Broken/OpenWindowButtonToNowhere", "_windowId"},
      {"UI/Broken/SwitcherWithoutOnImage", "_onImage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      engine().GetTemplates().Instantiate(c.path);
      // Reached only when Instantiate returns; without it a broken template that loads would pass
      // unnoticed.
      ADD_FAILURE() << "loaded";
    } catch (const vx::ContentError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(std::string(c.path) + ".json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.field), std::string::npos) << message;
    }
  }
}

} // namespace
} // namespace voltrix
