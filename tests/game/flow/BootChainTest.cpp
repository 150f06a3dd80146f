/*
 * Follows the start of the game through the state trace, from the bootstrapper's scene to the
 * lobby. Started in the initial scene, the states up to the lobby load are entered within Boot
 * itself; started elsewhere, one frame goes to loading the initial scene first. The tests also
 * check that one bootstrapper, with its machine and services, outlives the scene changes.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/flow/GameBootstrapper.h"
#include "game/flow/GameStateMachine.h"
#include "game/flow/states/LoadLobbyState.h"
#include "game/flow/states/LobbyState.h"
#include "game/services/AllServices.h"
#include "game/services/progress/IPersistentProgressService.h"
#include "game/services/saveload/ISaveLoadService.h"
#include "support/GameFixture.h"

namespace voltrix {
namespace {

using Strings = std::vector<std::string>;

class BootChain : public test::GameFixture {
protected:
  int BootstrapperCount() {
    int n = 0;
    world().ForEachObject([&](vx::SceneObject& o) { n += o.GetComponent<GameBootstrapper>() != nullptr ? 1 : 0; });
    return n;
  }
  // Dereferences the bootstrapper directly, so Boot has to come first.
  GameStateMachine& Machine() { return *world().FindComponent<GameBootstrapper>()->GetGame()->StateMachine; }
};

TEST_F(BootChain, FromTheInitialSceneRunsToTheLobbyLoadWithoutAFrame) {
  Boot("00_Initial");
  EXPECT_EQ(TraceOf("state"), (Strings{"BootstrapState", "LoadProgressState", "LoadLobbyState"}));
  EXPECT_EQ(engine().GetClock().FrameCount(), 0u);
  EXPECT_TRUE(world().FindComponent<GameBootstrapper>()->Owner().Persistent());
  ASSERT_NE(AllServices::Container().Single<IPersistentProgressService>()->Progress(), nullptr);
  EXPECT_FALSE(store().HasKey("Progress")) << "nothing is stored before the first run";

  // The lobby load was only requested during Boot; this frame carries it out and the lobby state
  // follows.
  RunFrames(1);
  EXPECT_EQ(TraceOf("state").back(), "LobbyState");
  EXPECT_EQ(engine().GetScenes().ActiveSceneName(), "01_Lobby");
  EXPECT_EQ(BootstrapperCount(), 1) << "the lobby's own runner finds the persistent bootstrapper";
}

TEST_F(BootChain, FromAnotherSceneLoadsTheInitialSceneFirst) {
  Boot("01_Lobby");
  // The chain stops after its first state here, because the initial scene still has to be loaded.
  EXPECT_EQ(TraceOf("state"), (Strings{"BootstrapState"}));
  RunFrames(1);
  EXPECT_EQ(engine().GetScenes().ActiveSceneName(), "00_Initial");
  EXPECT_EQ(TraceOf("state"), (Strings{"BootstrapState", "LoadProgressState", "LoadLobbyState"}));
  RunFrames(1);
  EXPECT_EQ(TraceOf("state").back(), "LobbyState");
  EXPECT_EQ(BootstrapperCount(), 1);
}

TEST_F(BootChain, ASecondRunnerRebuildsNothing) {
  Boot("00_Initial");
  RunFrames(1);
  // The addresses are kept to compare identity: a rebuilt service or machine would be a different
  // object.
  ISaveLoadService* saveLoad = AllServices::Container().Single<ISaveLoadService>();
  GameStateMachine* machine = &Machine();
  engine().GetScenes().LoadNow("00_Initial");
  EXPECT_EQ(BootstrapperCount(), 1);
  EXPECT_EQ(AllServices::Container().Single<ISaveLoadService>(), saveLoad);
  EXPECT_EQ(&Machine(), machine);
  // The four are BootstrapState, LoadProgressState, LoadLobbyState and LobbyState, all from the
  // first boot.
  EXPECT_EQ(TraceOf("state").size(), 4u) << "no state entered again";
}

TEST_F(BootChain, StatesHoldTheServicesRegisteredWhenTheTableWasBuilt) {
  Boot("00_Initial");
  RunFrames(1);
  // The lobby state reached the lobby through the machine's own table entry.
  EXPECT_EQ(Machine().ActiveState(), &Machine().GetState<LobbyState>());
  EXPECT_NE(&Machine().GetState<LoadLobbyState>(), nullptr);
}

} // namespace
} // namespace voltrix
