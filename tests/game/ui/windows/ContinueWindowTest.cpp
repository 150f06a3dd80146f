#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hero/HeroDeath.h"
#include "game/ui/widgets/RewardedAdItem.h"
#include "tests/game/ui/windows/WindowFlowFixture.h"

namespace voltrix {
namespace {

class ContinueWindowFlow : public test::WindowFlow {
protected:
  void SetUp() override {
    PlayFromTheLobby();
    DieAndWaitForTheContinueWindow();
  }
  // Frames until the continue window is gone (its removal traced); -1 when it stays.
  int FramesUntilClosed(int limit) {
    for (int i = 1; i <= limit; ++i) {
      RunFrames(1);
      if (Count("window Continue close") > 0) return i;
    }
    return -1;
  }
};

TEST_F(ContinueWindowFlow, TheCountdownRunsOnRealTimeAndHandsOverToTheFailWindow) {
  EXPECT_EQ(vx::Time::Scale(), 0.0f);
  EXPECT_EQ(Text("ContinueWindow", "Text"), "05");
  const std::size_t sounds = TraceOf("sound").size();

  std::vector<std::string> shown;
  std::vector<int> framesBetween;
  int frames = 0;
  while (OpenWindow("ContinueWindow") != nullptr && frames < 600) {
    const std::string before = Text("ContinueWindow", "Text");
    RunFrames(1);
    ++frames;
    if (Count("window Fail open") > 0) break;
    if (Text("ContinueWindow", "Text") == before) continue;
    shown.push_back(Text("ContinueWindow", "Text"));
    framesBetween.push_back(frames);
    frames = 0;
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"04", "03", "02", "01"}));
  framesBetween.push_back(frames); // the step to zero opens the fail window in the same frame
  for (int between : framesBetween) {
    EXPECT_GE(between, 60) << "each step lasts a little over one real second";
    EXPECT_LE(between, 61);
  }
  EXPECT_EQ(Count("window Fail open"), 1u);
  EXPECT_EQ(TraceOf("sound").size(), sounds + 1);
  EXPECT_EQ(TraceOf("sound").back(), "Buttons");
  EXPECT_EQ(vx::Time::Scale(), 0.0f);
  RunFrames(1);
  EXPECT_EQ(OpenWindow("ContinueWindow"), nullptr);
}

// A player called away keeps the offer: while the game has no focus neither the countdown nor the video
// moves, and on return both go on from where they stood.
TEST_F(ContinueWindowFlow, AFocusLossStopsTheCountdownAndTheVideoUntilThePlayerIsBack) {
  RunSeconds(1.5f);
  ASSERT_EQ(Text("ContinueWindow", "Text"), "04");
  engine().SetFocus(false);
  RunSeconds(10.0f);
  EXPECT_EQ(Text("ContinueWindow", "Text"), "04") << "the countdown waits";
  EXPECT_EQ(Count("window Fail open"), 0u);
  engine().SetFocus(true);
  RunSeconds(1.2f);
  EXPECT_EQ(Text("ContinueWindow", "Text"), "03") << "and goes on with the time it had left";

  Network().SetVideoSeconds(3.0f);
  Tap("ContinueWindow", "ShowAdButton");
  RunSeconds(1.0f);
  ASSERT_NE(Network().ShowingVideo(), nullptr);
  engine().SetFocus(false);
  RunSeconds(10.0f);
  EXPECT_NE(Network().ShowingVideo(), nullptr) << "the video waits";
  EXPECT_NE(OpenWindow("ContinueWindow"), nullptr);
  engine().SetFocus(true);
  ASSERT_GT(FramesUntilClosed(150), 0) << "the rest of the video plays, and it revives the hero";
  EXPECT_FALSE(Hero().Death().IsDied());
  EXPECT_EQ(Count("window Fail open"), 0u);
}

TEST_F(ContinueWindowFlow, AFinishedVideoRevivesTheHeroInPlaceAndTheRunGoesOn) {
  const glm::vec3 where = Hero().Owner().GetTransform().Position();
  const std::size_t saves = TraceOf("save").size();
  Tap("ContinueWindow", "ShowAdButton");
  EXPECT_FALSE(Part("ContinueWindow", "ShowAdButton").GetComponent<vx::Button>()->Interactable());
  ASSERT_GT(FramesUntilClosed(30), 0) << "the scripted network completes the video";

  EXPECT_EQ(vx::Time::Scale(), 1.0f);
  EXPECT_FALSE(Hero().Death().IsDied());
  EXPECT_FALSE(Record().WorldData.StateHeroData.IsDied);
  EXPECT_EQ(TraceOf("save").size(), saves + 1);
  EXPECT_NE(store().GetString("Progress").find("\"IsDied\":false"), std::string::npos);
  EXPECT_EQ(Hero().Energy().EnergyParameter().Value(), 100.0f) << "back to the default energy";
  EXPECT_EQ(Hero().Owner().GetTransform().Position().x, where.x);
  EXPECT_EQ(Count("window Fail open"), 0u);

  RoadSection& section = Section();
  const float z = section.Owner().GetTransform().Position().z;
  RunFrames(20);
  EXPECT_NE(section.Owner().GetTransform().Position().z, z)
      << "the road moves again, and the late end of the fall does not stop it";
  RunFrames(100);
  EXPECT_LT(Hero().Energy().EnergyParameter().Value(), 100.0f) << "the energy drains again";

  // The run may die again, as often as it likes: a new window with a fresh countdown.
  DieAndWaitForTheContinueWindow();
  EXPECT_EQ(Text("ContinueWindow", "Text"), "05");
  EXPECT_EQ(vx::Time::Scale(), 0.0f);
}

TEST_F(ContinueWindowFlow, TheOtherWaysOutOpenTheFailWindowAndKeepTheGameStopped) {
  struct Case {
    const char* name;
    vx::AdShowOutcome outcome;
    bool pressAd;
    bool pressClose;
    bool buttonSound;
  } cases[] = {
      {"close", vx::AdShowOutcome::Complete, false, true, true},
      {"skipped video", vx::AdShowOutcome::Skip, true, false, false},
      {"close while the video plays", vx::AdShowOutcome::Hang, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (OpenWindow("ContinueWindow") == nullptr) DieAndWaitForTheContinueWindow();
    const std::size_t fails = Count("window Fail open");
    // The fail window may greet a new best with its own sound; only the button sounds count here.
    const auto buttonSounds = [&] { return static_cast<std::size_t>(std::ranges::count(TraceOf("sound"), "Buttons")); };
    const std::size_t sounds = buttonSounds();
    if (c.pressAd) {
      Network().Script().NextShow(c.outcome);
      Tap("ContinueWindow", "ShowAdButton");
      const std::string frozen = Text("ContinueWindow", "Text");
      RunFrames(70);
      if (OpenWindow("ContinueWindow") != nullptr) {
        EXPECT_EQ(Text("ContinueWindow", "Text"), frozen) << "the countdown stops for good";
      }
    }
    if (c.pressClose) Tap("ContinueWindow", "CloseButton");
    RunFrames(5);
    EXPECT_EQ(OpenWindow("ContinueWindow"), nullptr);
    EXPECT_EQ(Count("window Fail open"), fails + 1);
    EXPECT_EQ(buttonSounds(), sounds + (c.buttonSound ? 1u : 0u));
    EXPECT_EQ(vx::Time::Scale(), 0.0f);
    EXPECT_TRUE(Record().WorldData.StateHeroData.IsDied);
    // Back to a fresh death for the next case: restart the level.
    Tap("FailWindow", "RestartButton");
    RunFrames(1);
    DieAndWaitForTheContinueWindow();
  }
}

// A video that fails to show or ends unknown gives no reward: the countdown goes on, the offer shows "no
// video" until the service has loaded another, and that one can still revive the hero.
TEST_F(ContinueWindowFlow, AFailedVideoGivesTheOfferBackOnceTheNextOneHasLoaded) {
  for (vx::AdShowOutcome outcome : {vx::AdShowOutcome::Fail, vx::AdShowOutcome::Unknown}) {
    SCOPED_TRACE(static_cast<int>(outcome));
    if (OpenWindow("ContinueWindow") == nullptr) DieAndWaitForTheContinueWindow();
    Network().Script().NextShow(outcome);
    Tap("ContinueWindow", "ShowAdButton");
    RunFrames(5);
    ASSERT_NE(OpenWindow("ContinueWindow"), nullptr);
    EXPECT_FALSE(Part("ContinueWindow", "ShowAdButton").ActiveInHierarchy()) << "no video is loaded";
    EXPECT_TRUE(Part("ContinueWindow", "WaitingLabel").ActiveInHierarchy());
    RunSeconds(1.5f);
    EXPECT_EQ(Text("ContinueWindow", "Text"), "04") << "the countdown went on";
    ASSERT_TRUE(Part("ContinueWindow", "ShowAdButton").ActiveInHierarchy()) << "a new video loaded";
    EXPECT_TRUE(Part("ContinueWindow", "ShowAdButton").GetComponent<vx::Button>()->Interactable());
    const std::size_t revives = Count("window Continue close");
    Tap("ContinueWindow", "ShowAdButton");
    RunFrames(5);
    EXPECT_EQ(Count("window Continue close"), revives + 1);
    EXPECT_FALSE(Hero().Death().IsDied());
  }
}

// The window's removal waits for the end of the frame, and a video may answer after it: whatever comes
// second must not act on a window that already left.
TEST_F(ContinueWindowFlow, OnlyTheFirstWayOutCounts) {
  RewardedAdItem* item = Part("ContinueWindow", "AdItem").GetComponent<RewardedAdItem>();
  const void* itemKey = item;
  Tap("ContinueWindow", "ShowAdButton"); // the network completes it a few frames later
  Tap("ContinueWindow", "CloseButton");
  Ads().RewardedVideoSkipped().Raise(); // and a skip lands in the same frame
  RunFrames(10);
  EXPECT_EQ(OpenWindowCount("FailWindow"), 1);
  EXPECT_EQ(vx::Time::Scale(), 0.0f) << "the late video revives nothing";
  EXPECT_TRUE(Hero().Death().IsDied());
  EXPECT_TRUE(Record().WorldData.StateHeroData.IsDied);
  EXPECT_EQ(Ads().RewardedVideoReady().SubscriberCount(itemKey), 0u);
  EXPECT_EQ(Ads().RewardedVideoSkipped().SubscriberCount(itemKey), 0u);
}

} // namespace
} // namespace voltrix
