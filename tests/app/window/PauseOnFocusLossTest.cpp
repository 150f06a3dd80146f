#include <gtest/gtest.h>

#include "app/window/PauseOnFocusLoss.h"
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
  GameStateMachine& Machine() { return *world().FindComponent<GameBootstrapper>()->GetGame()->StateMachine; }
  template <class TState> bool In() { return Machine().ActiveState() == &Machine().template GetState<TState>(); }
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
  int Windows() {
    return Count([](vx::Component* c) { return dynamic_cast<WindowBase*>(c) != nullptr; });
  }
  void StartRun() {
    Boot();
    RunFrames(2);
    ASSERT_TRUE(In<LobbyState>());
    // Where the lobby's play button leads.
    Machine().Enter<LoadLevelState>(std::string(Constants::SceneNames::Main));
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
  EXPECT_EQ(PauseWindows(), 1);
  RunFrames(1);
  PauseOnFocusLoss(world()); // a second loss of focus while the pause window is open
  RunSeconds(2.0f);
  EXPECT_EQ(PauseWindows(), 1) << "one pause window, and it stays until the player closes it";
}

} // namespace
} // namespace voltrix::app
