/*
 * Checks how the renderer's look is read from JSON: the shipped assets, overrides per level, a
 * file that is absent, and the errors for bad fields. The fixture gives each test its own
 * temporary directory, into which a test writes the JSON it then loads, and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/render/RenderLook.h"
#include "engine/platform/ContentError.h"

namespace voltrix::app {
namespace {

class RenderLookFile : public ::testing::Test {
protected:
  void SetUp() override {
    // The test's name is part of the path, so tests of this fixture run at the same time in
    // separate processes do not overwrite each other's file.
    dir = std::filesystem::temp_directory_path() /
          ("voltrix-look-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path Write(const std::string& text) {
    const auto file = dir / "Look.json";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the caller loads it. A second call in the same test replaces the earlier text.
    std::ofstream(file) << text;
    return file;
  }
  std::filesystem::path dir;
};

TEST_F(RenderLookFile, TheGamesOwnLookLoads) {
  const RenderLook look = RenderLook::LoadFrom(VOLTRIX_ASSETS_DIR);
  EXPECT_NEAR(glm::length(look.lightDirection), 1.0f, 1e-5f);
  EXPECT_LT(look.fogStart, look.fogEnd);
}

// Each level changes only what it names, and the levels after the last one given keep to it.
TEST_F(RenderLookFile, LevelsOverrideTheBaseLookAndTheLastOneHolds) {
  // Level 0 is the base look, so the first entry of the array in the file becomes level 1. With
  // just one entry given, level 3 repeats level 1's red sky, while the fog, which the entry does
  // not name, stays the base colour.
  const RenderLook look = RenderLook::Load(
      Write(R"({"sky": {"top": "#101010"}, "fog": {"color": "#202020"}, "levels": [{"sky": {"top": "#FF0000"}}]})"));
  EXPECT_EQ(look.levels[0].skyTop, look.mood.skyTop);
  EXPECT_EQ(look.levels[1].skyTop, glm::vec3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(look.levels[1].fogColor, look.mood.fogColor);
  EXPECT_EQ(look.levels[3].skyTop, look.levels[1].skyTop);
}

TEST_F(RenderLookFile, AMissingFileGivesTheDefaults) {
  const RenderLook look = RenderLook::Load(dir / "absent.json");
  EXPECT_EQ(look.mood.skyTop, RenderLook{}.mood.skyTop);
}

TEST_F(RenderLookFile, BadFieldsAreNamedWithTheFile) {
  // Messages give the path of the field, with array entries counted from 0: "/levels/1/fog" is the
  // second entry. Only the start of some messages is listed, since the check looks for a
  // substring.
  const struct {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"sky": {"top": "blue"}})", "/sky/top: expected a colour"},
      {R"({"fog": {"start": 50, "end": 10}})", "/fog/end: expected a distance beyond"},
      {R"({"light": {"direction": [0, 0, 0]}})", "/light/direction: expected a direction"},
      {R"({"light": {"specular": 2}})", "/light/specular: expected a number from"},
      {R"({"text": {"shadow": 1}})", "/text/shadow: unknown field"},
      {R"({"sky": [1, 2]})", "/sky: expected an object"},
      {R"({"levels": [{}, {"fog": "grey"}]})", "/levels/1/fog: expected a colour"},
      {R"({"levels": [{}, {}, {}, {}]})", "/levels: expected an array of at most 3"},
      {R"({"antialiasing": {"gpu": 32}})", "/antialiasing/gpu: expected a number from 0 to 16"},
      {R"({"antialiasing": {"software": 1.5}})", "/antialiasing/software: expected a whole number"},
  };
  for (const auto& c : cases) {
    const auto file = Write(c.json);
    try {
      RenderLook::Load(file);
      // This is reached only if the load did not throw; it records the failure and lets the
      // remaining rows run.
      ADD_FAILURE() << c.json << " loaded";
    } catch (const vx::ContentError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(file.string()), std::string::npos) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

} // namespace
} // namespace voltrix::app
