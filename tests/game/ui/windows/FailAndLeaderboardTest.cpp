/*
 * Plays the fail window and the leaderboard through button taps and checks where each way out
 * leads. Results are planted in the progress record before a window opens, and the outcome is read
 * back from the window texts, the record, the stored save, the trace and the clock scale. A run
 * must be going before most of these flows start, and a frame is run after opening or closing so
 * that the new window has started and the old one is gone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/services/progress/DataExtensions.h"
#include "game/ui/root/MenuVFX.h"
#include "game/ui/root/RobotMenuTexture.h"
#include "game/ui/root/UIRoot.h"
#include "tests/game/ui/windows/WindowFlowFixture.h"

namespace voltrix {
namespace {

// A run whose fail window is open and started, with the record's results set beforehand.
class FailWindowFlow : public test::WindowFlow {
protected:
  // The record is filled first because the window takes its figures from there. The hero is not
  // killed here, so a test that needs a really dead hero goes through DieIntoFail.
  void OpenFail(std::int32_t lastResult, std::int32_t bestResult) {
    Record().WorldData.LootData = {lastResult, bestResult};
    Windows().Open(WindowId::Fail);
    RunFrames(1);
  }

  // The hero dies, and the fail window opens before the continue window would.
  void DieIntoFail(std::int32_t lastResult, std::int32_t bestResult) {
    // Energy is pressed back to zero before each frame until the death registers, for 120 frames
    // at most. Stopping at that very frame leaves no time for the continue window to come up
    // first.
    for (int i = 0; i < 120 && !Hero().Death().IsDied(); ++i) {
      Hero().Energy().EnergyParameter().Set(0.0f);
      RunFrames(1);
    }
    // A failure here returns from this helper only, so the fail window is not opened but the
    // calling test carries on.
    ASSERT_TRUE(Hero().Death().IsDied());
    OpenFail(lastResult, bestResult);
  }
};

TEST_F(FailWindowFlow, AFinishedVideoDoublesTheResultOncePerRunAndStoresIt) {
  // The best result becomes the larger of the old best and the doubled result: 7 doubles to 14 and
  // beats 10, while 3 doubles to 6 and leaves 40 alone. In the last case 3000000000 does not fit,
  // so both figures end at the limit.
  struct Case {
    std::int32_t last, best;
    const char *shownLast, *shownBest, *doubledLast, *doubledBest;
  } cases[] = {
      {7, 10, "7", "10", "14", "14"},
      {0, 5, "0", "5", "0", "5"},
      {3, 40, "3", "40", "6", "40"},
      // Doubling stops at the largest 32-bit result.
      {1500000000, 1500000000, "1500000000", "1500000000", "2147483647", "2147483647"},
  };
  PlayFromTheLobby();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    DieIntoFail(c.last, c.best);
    EXPECT_EQ(vx::Time::Scale(), 0.0f);
    EXPECT_FALSE(Part("FailWindow", "CloseButton").ActiveInHierarchy()) << "no way out that leaves a dead run";
    EXPECT_EQ(Text("FailWindow", "TextNumberOfPoints"), c.shownLast);
    EXPECT_EQ(Text("FailWindow", "TextBestNumberOfPoints"), c.shownBest);
    Tap("FailWindow", "ShowAdButton");
    RunSeconds(1.0f); // the result counts up to its doubled figure
    EXPECT_EQ(Text("FailWindow", "TextNumberOfPoints"), c.doubledLast);
    EXPECT_EQ(Text("FailWindow", "TextBestNumberOfPoints"), c.doubledBest);
    EXPECT_EQ(std::to_string(Record().WorldData.LootData.LastResult), c.doubledLast);
    EXPECT_EQ(std::to_string(Record().WorldData.LootData.BestResult), c.doubledBest);
    // Reading the save back from the store proves that the doubled result was written out and not
    // just changed in memory.
    auto stored = DataExtensions::ToDeserialized(store().GetString("Progress"));
    ASSERT_TRUE(stored) << "stored as soon as it is doubled";
    EXPECT_EQ(std::to_string(stored->WorldData.LootData.BestResult), c.doubledBest);
    EXPECT_FALSE(Part("FailWindow", "AdItem").ActiveInHierarchy());

    // The leaderboard's way back brings a new fail window: the run's result is not offered again.
    Tap("FailWindow", "LeaderboardButton");
    RunFrames(1);
    Tap("LeaderboardWindow", "CloseButton");
    RunFrames(1);
    EXPECT_FALSE(Part("FailWindow", "AdItem").ActiveInHierarchy());
    EXPECT_EQ(Text("FailWindow", "TextNumberOfPoints"), c.doubledLast);

    // The restart gives the next case a living hero and a new offer; with the hero still dead, the
    // wait for a death would end at once.
    Tap("FailWindow", "RestartButton");
    RunFrames(1);
    ASSERT_EQ(TraceOf("state").back(), "GameLoopState");
  }
}

TEST_F(FailWindowFlow, ASkippedVideoChangesNothing) {
  PlayFromTheLobby();
  OpenFail(7, 10);
  // The outcome applies to the next video shown, so it has to be scripted before the tap.
  Network().Script().NextShow(vx::AdShowOutcome::Skip);
  Tap("FailWindow", "ShowAdButton");
  RunFrames(5);
  EXPECT_EQ(Text("FailWindow", "TextNumberOfPoints"), "7");
  EXPECT_EQ(Record().WorldData.LootData.LastResult, 7);
  EXPECT_NE(OpenWindow("FailWindow"), nullptr);
}

TEST_F(FailWindowFlow, RestartAndLobbyLeaveWithTheClockRunning) {
  struct Case {
    const char* button;
    const char* state;
    const char* finalState;
  } cases[] = {
      {"RestartButton", "LoadLevelState", "GameLoopState"},
      {"ReturnLobbyButton", "LoadLobbyState", "LobbyState"},
  };
  PlayFromTheLobby();
  for (const Case& c : cases) { // the restart comes first: it ends in a run again
    SCOPED_TRACE(c.button);
    OpenFail(1, 1);
    const std::size_t states = TraceOf("state").size();
    const std::size_t sounds = TraceOf("sound").size();
    Tap("FailWindow", c.button);
    // The count taken before the tap is the index of the first state entered after it. No frame
    // has run yet, so the state change, the sound and the restored clock must all come from the
    // tap itself.
    EXPECT_EQ(TraceOf("state").at(states), c.state);
    EXPECT_EQ(TraceOf("sound").size(), sounds + 1);
    EXPECT_EQ(vx::Time::Scale(), 1.0f);
    RunSeconds(7.0f); // the lobby's curtain takes its time
    EXPECT_EQ(TraceOf("state").back(), c.finalState);
    EXPECT_EQ(OpenWindow("FailWindow"), nullptr);
  }
}

TEST_F(FailWindowFlow, TheLeaderboardLeadsBackByHeroState) {
  struct Case {
    bool died;
    const char* opener;
    const char* button;
    const char* backTo;
  } cases[] = {
      {false, "PauseWindow", "LeaderboardButton", "PauseWindow"},
      {true, "FailWindow", "LeaderboardButton", "FailWindow"}, // last: a fail window is only left by leaving the run
  };
  PlayFromTheLobby();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.backTo);
    // Only the flag in the record is set, and the hero is not killed; that flag alone decides
    // whether the leaderboard returns to the pause window or the fail window.
    Record().WorldData.StateHeroData.IsDied = c.died;
    Windows().Open(c.died ? WindowId::Fail : WindowId::Pause);
    RunFrames(1);
    Tap(c.opener, c.button);
    RunFrames(1);
    EXPECT_EQ(OpenWindow(c.opener), nullptr);
    ASSERT_NE(OpenWindow("LeaderboardWindow"), nullptr);
    EXPECT_EQ(vx::Time::Scale(), 0.0f) << "the game stays stopped behind the leaderboard";
    Tap("LeaderboardWindow", "CloseButton");
    RunFrames(1);
    EXPECT_EQ(OpenWindow("LeaderboardWindow"), nullptr);
    EXPECT_EQ(OpenWindowCount(c.backTo), 1);
    EXPECT_EQ(vx::Time::Scale(), 0.0f);
    // The pause window is closed so that the next case starts without it.
    if (!c.died) Tap(c.backTo, "CloseButton");
    RunFrames(1);
  }
}

TEST_F(FailWindowFlow, InTheLobbyTheLeaderboardBringsTheLobbyAndItsDecorationsBack) {
  BootToTheLobby();
  UIRoot& root = *world().FindComponent<UIRoot>();
  Tap("LobbyWindow", "LeaderboardButton");
  RunFrames(1);
  // The decorations belong to the root and not to the lobby window, so they have to be hidden and
  // shown again separately from it.
  EXPECT_FALSE(root.RobotMenuTexture().Owner().ActiveSelf());
  EXPECT_EQ(OpenWindow("LobbyWindow"), nullptr);
  Tap("LeaderboardWindow", "CloseButton");
  RunFrames(1);
  EXPECT_TRUE(root.RobotMenuTexture().Owner().ActiveSelf());
  ASSERT_NE(OpenWindow("LobbyWindow"), nullptr);
  // The lobby window is a new one here and must again take the lowest place under the root.
  EXPECT_EQ(OpenWindow("LobbyWindow")->GetTransform().SiblingIndex(), 0);
  EXPECT_EQ(OpenWindow("LeaderboardWindow"), nullptr);
}

TEST_F(FailWindowFlow, ALeaderboardOutsideLobbyAndRunOnlyCloses) {
  BootToTheLobby();
  // A directly loaded scene with a handmade root is neither lobby nor run, so the leaderboard has
  // no window to return to.
  engine().GetScenes().LoadNow("00_Initial");
  AllServices::Container().Single<IUIFactory>()->CreateUIRoot();
  Windows().Open(WindowId::Leaderboard);
  RunFrames(1);
  const std::size_t opened = TraceOf("window").size();
  Tap("LeaderboardWindow", "CloseButton");
  RunFrames(1);
  // Exactly one new entry, and that one the close, shows that no other window was opened in its
  // place.
  EXPECT_EQ(TraceOf("window").size(), opened + 1);
  EXPECT_EQ(TraceOf("window").back(), "Leaderboard close");
}

} // namespace
} // namespace voltrix
