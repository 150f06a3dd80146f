/*
 * Steps SceneLoader through an engine built on the assets directory beside this source and checks
 * when its callback runs, which scene ends up active and whether a task is left running. A test
 * first makes a scene active with LoadNow, then asks the loader for one and runs frames by hand,
 * since a real load completes during a frame and not inside Load.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "game/flow/SceneLoader.h"
#include "support/EngineFixture.h"
#include "support/TestTimedTaskRunner.h"

namespace voltrix {
namespace {

class SceneLoaderTest : public vx::test::EngineFixture {
protected:
  SceneLoaderTest() : EngineFixture(vx::EngineConfig{std::filesystem::path(__FILE__).parent_path() / "assets"}) {
    vx::SceneObject& host = world().CreateObject("runner");
    // The loader's tasks run on this object, so it has to outlast the scene switches that destroy
    // ordinary objects.
    host.MarkPersistent();
    loader = std::make_unique<SceneLoader>(host.AddComponent<test::TestTimedTaskRunner>());
  }
  // The Ref reads as false once its object is gone, which tells a real reload from an immediate
  // answer even when the scene name stays the same.
  vx::Ref<vx::SceneObject> Marker() { return vx::Ref<vx::SceneObject>(world().Roots().back()); }
  std::unique_ptr<SceneLoader> loader;
};

TEST_F(SceneLoaderTest, TheActiveSceneIsAnsweredAtOnceExceptTheLevel) {
  struct Case {
    const char* active;
    const char* requested;
    bool atOnce;
  } cases[] = {{"01_Lobby", "01_Lobby", true},
               {"00_Initial", "00_Initial", true},
               {"02_Main", "02_Main", false},
               {"00_Initial", "01_Lobby", false}};
  for (const Case& c : cases) {
    engine().GetScenes().LoadNow(c.active);
    vx::Ref<vx::SceneObject> before = Marker();
    int calls = 0;
    loader->Load(c.requested, [&] { ++calls; });
    EXPECT_EQ(calls, c.atOnce ? 1 : 0) << c.requested;
    RunFrames(1);
    EXPECT_EQ(calls, 1) << c.requested;
    EXPECT_EQ(engine().GetScenes().ActiveSceneName(), c.requested);
    EXPECT_EQ(static_cast<bool>(before), c.atOnce) << "a real load replaces the scene's objects";
    RunFrames(2);
    EXPECT_EQ(calls, 1) << "called once";
  }
}

TEST_F(SceneLoaderTest, AnEmptyCallbackStillCompletesTheLoad) {
  engine().GetScenes().LoadNow("00_Initial");
  loader->Load("02_Main", nullptr);
  RunFrames(1);
  EXPECT_EQ(engine().GetScenes().ActiveSceneName(), "02_Main");
  EXPECT_EQ(engine().Tasks().RunningCount(), 0u);
}

TEST_F(SceneLoaderTest, ALoadReplacedByANewerOneIsCancelledAndNothingWaits) {
  engine().GetScenes().LoadNow("00_Initial");
  std::string loaded;
  loader->Load("01_Lobby", [&] { loaded += "lobby "; });
  // No frame has run yet, so the lobby load is still pending when this one takes its place.
  loader->Load("02_Main", [&] { loaded += "main "; });
  RunFrames(3);
  EXPECT_EQ(engine().GetScenes().ActiveSceneName(), "02_Main");
  EXPECT_EQ(loaded, "main ");
  EXPECT_EQ(engine().Tasks().RunningCount(), 0u);
}

} // namespace
} // namespace voltrix
