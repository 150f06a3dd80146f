#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/platform/Json.h"
#include "engine/ui/Button.h"
#include "support/GameFixture.h"

namespace voltrix {
namespace {

namespace fs = std::filesystem;

struct Case {
  const char* path; // the template the game builds for the component on its root
  const char* type;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.path; }

const Case kCases[] = {
    {"Flow/GameBootstrapper", "GameBootstrapper"},
    {"Flow/LoadingCurtain", "LoadingCurtain"},
    {"Audio/AudioHolder", "AudioHolder"},
    {"Hero/Prefabs/Hero", "HeroView"},
    {"UI/Hud/Prefab/Hud", "Hud"},
    {"Road/RoadGenerator/RoadGenerator", "RoadGenerator"},
};

// One folder per process: several build folders may run their tests at once.
fs::path Scratch() { return fs::temp_directory_path() / ("voltrix-root-components-" + std::to_string(::getpid())); }

// The shipped assets with the case's template left without components.
vx::EngineConfig CopyWithoutComponents(const Case& c) {
  fs::remove_all(Scratch());
  fs::copy(VOLTRIX_ASSETS_DIR, Scratch(), fs::copy_options::recursive);
  const fs::path file = Scratch() / (std::string(c.path) + ".json");
  vx::Json json = vx::LoadJsonFile(file);
  json["components"] = vx::Json::array();
  std::ofstream(file) << json.dump();
  return vx::EngineConfig{Scratch()};
}

class RootComponents : public test::GameFixture, public ::testing::WithParamInterface<Case> {
protected:
  RootComponents() : GameFixture(CopyWithoutComponents(GetParam())) {}
  ~RootComponents() override { fs::remove_all(Scratch()); }

  // Boots and presses the lobby's play button, so every one of the templates is built.
  void BootAndPlay() {
    Boot();
    RunFrames(2);
    vx::SceneObject* play = nullptr;
    world().ForEachObject([&](vx::SceneObject& o) {
      if (play == nullptr && o.Name() == "PlayButton" && o.ActiveInHierarchy()) play = &o;
    });
    ASSERT_NE(play, nullptr) << "the lobby came up without its play button";
    play->GetComponent<vx::Button>()->Click();
    RunFrames(3);
  }
};

// Without the component it is built for, a template is a content error naming the file the moment the game
// builds it: no null dereference, no start left hanging without a word.
TEST_P(RootComponents, AreAContentErrorNamingTheTemplate) {
  std::string error;
  try {
    BootAndPlay();
  } catch (const vx::ContentError& e) {
    error = e.what();
  }
  EXPECT_NE(error.find(std::string(GetParam().path) + ".json: /components: expected a " + GetParam().type),
            std::string::npos)
      << error;
}

INSTANTIATE_TEST_SUITE_P(Templates, RootComponents, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& test) { return std::string(test.param.type); });

} // namespace
} // namespace voltrix
