/*
 * Checks what a loss of focus and the back key do to the booted game, by counting active window
 * components in the world and asking the state machine for its current state. Tests begin either
 * in the lobby or in a run, which StartRun reaches by way of the lobby and hands over with no
 * window open. Frames run between the steps let windows open and close.
 */
#include <gtest/gtest.h>

#include "app/core/BackKey.h"
#include "app/core/PauseOnFocusLoss.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/services/AllServices.h"
#include "game/ui/services/IWindowService.h"
#include "game/ui/windows/SettingsWindow.h"
#include "game/common/Constants.h"
#include "game/flow/GameBootstrapper.h"
#include "game/flow/states/GameLoopState.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/flow/states/LobbyState.h"
#include "game/ui/windows/PauseWindow.h"
#include "game/ui/windows/WindowBase.h"
#include "support/GameFixture.h"

namespace voltrix::app {
namespace {

class PauseOnFocusLossTest : public test::GameFixture {
protected:
  // Call after Boot: the bootstrapper is looked up in the world and used on the spot.
  GameStateMachine& Machine() { return *world().FindComponent<GameBootstrapper>()->GetGame()->StateMachine; }
  // Compares addresses, so it relies on the machine returning the same state object that it runs.
  template <class TState> bool In() { return Machine().ActiveState() == &Machine().template GetState<TState>(); }
  // Counts matching components, not objects; those on objects inactive in the hierarchy are left
  // out.
  int Count(auto isWanted) {
    int n = 0;
    world().ForEachObject([&](vx::SceneObject& o) {
      for (const auto& c : o.Components())
        n += o.ActiveInHierarchy() && isWanted(c.get()) ? 1 : 0;
    });
    return n;
  }
  int PauseWindows() {
    return Count([](vx::Component* c) { return dynamic_cast<PauseWindow*>(c) != nullptr; });
  }
  // The cast also matches classes derived from WindowBase, so windows of different kinds add up
  // here.
  int Windows() {
    return Count([](vx::Component* c) { return dynamic_cast<WindowBase*>(c) != nullptr; });
  }
  void StartRun() {
    Boot();
    RunFrames(2);
    ASSERT_TRUE(In<LobbyState>());
    // Where the lobby's play button leads.
    Machine().Enter<LoadLevelState>(std::string(Constants::SceneNames::Main));
    // Loading takes no fixed number of frames; the limit of 120 turns a load that never finishes
    // into a failed assertion instead of a hang.
    for (int i = 0; i < 120 && !In<GameLoopState>(); ++i)
      RunFrames(1);
    ASSERT_TRUE(In<GameLoopState>());
    RunFrames(5);
    ASSERT_EQ(Windows(), 0);
  }
};

TEST_F(PauseOnFocusLossTest, OutsideARunNothingOpens) {
  Boot();
  RunFrames(2);
  const int windows = Windows(); // the lobby's own
  PauseOnFocusLoss(world());
  RunFrames(1);
  EXPECT_EQ(Windows(), windows);
  EXPECT_EQ(PauseWindows(), 0);
}

TEST_F(PauseOnFocusLossTest, ARunPausesOnceAndStaysPaused) {
  StartRun();
  PauseOnFocusLoss(world());
  // Read before another frame runs: the pause window must exist as soon as the call returns.
  EXPECT_EQ(PauseWindows(), 1);
  RunFrames(1);
  PauseOnFocusLoss(world()); // a second loss of focus while the pause window is open
  RunSeconds(2.0f);
  EXPECT_EQ(PauseWindows(), 1) << "one pause window, and it stays until the player closes it";
}

using BackKeyTest = PauseOnFocusLossTest;

TEST_F(BackKeyTest, InARunPausesThenResumes) {
  StartRun();
  EXPECT_EQ(OnBackKey(world()), BackKeyResult::Handled);
  RunFrames(1);
  EXPECT_EQ(PauseWindows(), 1);
  EXPECT_EQ(vx::Time::Scale(), 0.0f);

  EXPECT_EQ(OnBackKey(world()), BackKeyResult::Handled);
  RunFrames(1);
  EXPECT_EQ(Windows(), 0) << "the pause window closes as its close button would";
  EXPECT_EQ(vx::Time::Scale(), 1.0f) << "and the run goes on";
}

TEST_F(BackKeyTest, ClosesTheTopWindowThenQuitsFromTheLobby) {
  Boot();
  RunFrames(2);
  ASSERT_TRUE(In<LobbyState>());
  AllServices::Container().Single<IWindowService>()->Open(WindowId::Settings);
  RunFrames(1);
  ASSERT_EQ(Count([](vx::Component* c) { return dynamic_cast<SettingsWindow*>(c) != nullptr; }), 1);

  EXPECT_EQ(OnBackKey(world()), BackKeyResult::Handled) << "the settings over the lobby close first";
  RunFrames(1);
  EXPECT_EQ(Count([](vx::Component* c) { return dynamic_cast<SettingsWindow*>(c) != nullptr; }), 0);
  // The same call gives another answer now that nothing lies over the lobby.
  EXPECT_EQ(OnBackKey(world()), BackKeyResult::Quit);
}

} // namespace
} // namespace voltrix::app
