/*
 * Shows a video ad in the fixture's engine and taps on it, checking which presses the input takes
 * and what the network reports. Setup initializes the network, then loads the ad, running frames
 * after each step so that the answers arrive. Tests then show the video, tap in reference
 * coordinates and compare the listener's record, whose order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/render/VideoAdOverlay.h"
#include "app/window/VideoAdInput.h"
#include "engine/ads/AdsNetwork.h"
#include "engine/core/Engine.h"
#include "engine/ui/ReferenceScreen.h"
#include "support/EngineFixture.h"

namespace voltrix::app {
namespace {

// Records what the network tells the game about the video it shows.
class ShowListener final : public vx::IAdsShowListener,
                           public vx::IAdsInitializationListener,
                           public vx::IAdsLoadListener {
public:
  void OnShowFailure(std::string_view, vx::AdsShowError, std::string_view) override { heard.push_back("failure"); }
  void OnShowStart(std::string_view) override { heard.push_back("start"); }
  void OnShowClick(std::string_view) override { heard.push_back("click"); }
  // The state is part of the text, so a skipped video and a finished one differ.
  void OnShowComplete(std::string_view, vx::ShowCompletionState state) override {
    heard.push_back(std::string("complete ") + vx::NameOf(state));
  }
  // Left empty so that the record holds show events alone and is still empty after setup.
  void OnInitializationComplete() override {}
  void OnInitializationFailed(vx::AdsInitializationError, std::string_view) override {}
  void OnAdLoaded(std::string_view) override {}
  void OnAdFailedToLoad(std::string_view, vx::AdsLoadError, std::string_view) override {}
  std::vector<std::string> heard;
};

class VideoAdInputTest : public vx::test::EngineFixture {
protected:
  void SetUp() override {
    network = &engine().Ads();
    // The last test relies on this length: it runs 6 seconds to outlast the 5.
    network->SetVideoSeconds(5.0f);
    network->Initialize("", true, &listener);
    RunFrames(2);
    network->Load("Rewarded_Android", &listener);
    RunFrames(2);
  }
  void ShowVideo() {
    network->Show("Rewarded_Android", &listener);
    RunFrames(2);
    // A fatal assertion needs a function returning void, so this helper returns nothing.
    ASSERT_NE(network->ShowingVideo(), nullptr);
  }
  // A press and release at a point of the reference screen.
  bool Tap(glm::vec2 reference) {
    const glm::vec2 screen = vx::ReferenceScreen::Of(engine()).ToScreen(reference);
    // Only the press tells whether the touch was taken; the release returns no answer here.
    const bool taken = input.OnPress(engine(), screen);
    input.OnRelease(engine(), screen);
    RunFrames(2); // the network answers at the end of the next frame
    return taken;
  }

  ShowListener listener;
  vx::AdsNetwork* network = nullptr;
  // Initialized before SetUp runs, so the base fixture must already have made its engine current.
  VideoAdInput input{vx::Engine::Current().Ads()};
};

using Heard = std::vector<std::string>;

TEST_F(VideoAdInputTest, TouchesReachTheGameWhileNoVideoShows) {
  EXPECT_FALSE(Tap(VideoAdOverlay::SkipButtonRect(vx::ReferenceScreen::Of(engine())).Center()));
  EXPECT_EQ(listener.heard, Heard{});
}

TEST_F(VideoAdInputTest, TheSkipButtonWorksFromTheFirstSecondAndOtherTapsAreClicks) {
  ShowVideo();
  EXPECT_TRUE(Tap(VideoAdOverlay::SkipButtonRect(vx::ReferenceScreen::Of(engine())).Center())) << "before the first second: the button is not there";
  EXPECT_TRUE(Tap({540.0f, 300.0f}));
  // Both early taps count as clicks, even the one where the skip button will appear.
  EXPECT_EQ(listener.heard, (Heard{"start", "click", "click"}));
  RunSeconds(1.0f);
  EXPECT_TRUE(Tap(VideoAdOverlay::SkipButtonRect(vx::ReferenceScreen::Of(engine())).Center()));
  EXPECT_EQ(network->ShowingVideo(), nullptr);
  EXPECT_EQ(listener.heard.back(), "complete Skipped");
}

TEST_F(VideoAdInputTest, AVideoThatEndsUnderTheFingerLetsItsReleaseGo) {
  ShowVideo();
  const glm::vec2 centre = vx::ReferenceScreen::Of(engine()).ToScreen({540.0f, 960.0f});
  EXPECT_TRUE(input.OnPress(engine(), centre));
  RunSeconds(6.0f);
  ASSERT_EQ(network->ShowingVideo(), nullptr) << "the video ran out";
  // The press was taken during the video, but its release comes after the end. No click is heard,
  // so a press alone does not make one.
  input.OnRelease(engine(), centre);
  RunFrames(2);
  EXPECT_EQ(listener.heard, (Heard{"start", "complete Completed"})) << "no click after the video is gone";
}

} // namespace
} // namespace voltrix::app
