/*
 * Plays the loading curtain from its template in a bare engine, without the game, and checks its
 * timing frame by frame: the delayed text with its cycling dots, the fade after Hide, and the end
 * of its task and tween once it is inactive. Show and Hide start work that goes on over time, so a
 * test runs frames, 60 to the second, before it reads the label, the alpha or the active flag.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "game/flow/LoadingCurtain.h"
#include "support/EngineFixture.h"

namespace voltrix {
namespace {

class Curtain : public vx::test::EngineFixture {
protected:
  Curtain() {
    // The component pointers below reach into this one instance. Hiding deactivates it without
    // destroying it, so they stay usable afterwards.
    object = &engine().GetTemplates().Instantiate("Flow/LoadingCurtain");
    curtain = object->GetComponent<LoadingCurtain>();
    group = object->GetComponent<vx::CanvasGroup>();
    label = object->FindDescendant("LoadingLabel")->GetComponent<vx::TextLabel>();
  }

  // Runs frames and records each change of the label's text.
  std::vector<std::string> TextChanges(float seconds) {
    // The list opens with the text of the first frame, even when that has not changed since before
    // the call.
    std::vector<std::string> changes;
    const int frames = static_cast<int>(seconds * 60.0f);
    for (int i = 0; i < frames; ++i) {
      RunFrames(1);
      if (changes.empty() || changes.back() != label->Text()) changes.push_back(label->Text());
    }
    return changes;
  }

  vx::SceneObject* object = nullptr;
  LoadingCurtain* curtain = nullptr;
  vx::CanvasGroup* group = nullptr;
  vx::TextLabel* label = nullptr;
};

TEST_F(Curtain, ShowsTheTextAfterItsDelayThenCyclesTheDots) {
  curtain->Show();
  // 17 frames are 0.283 s, and the 18th reaches 0.3 s.
  RunFrames(17);
  EXPECT_EQ(label->Text(), "") << "nothing for 0.3 s";
  RunFrames(1);
  EXPECT_EQ(label->Text(), "Loading");
  EXPECT_EQ(TextChanges(4.3f), (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading."}));
}

TEST_F(Curtain, ASecondShowContinuesTheDotCycle) {
  curtain->Show();
  RunSeconds(2.5f); // a slow load: the dots have started
  curtain->Hide();
  RunSeconds(1.0f);
  ASSERT_FALSE(object->ActiveSelf());
  const std::string last = label->Text();
  // Maps each dotted text to the one after it. Plain "Loading" is no key, because after 2.5 s the
  // dots must be running.
  const std::map<std::string, std::string> next{
      {"Loading.", "Loading.."}, {"Loading..", "Loading..."}, {"Loading...", "Loading."}};
  ASSERT_TRUE(next.contains(last)) << last;
  curtain->Show();
  // The first entry is just what the label showed in the first frame after Show, so it is left
  // unchecked.
  const auto changes = TextChanges(1.4f);
  ASSERT_EQ(changes.size(), 3u) << ::testing::PrintToString(changes);
  EXPECT_EQ(changes[1], "Loading");
  EXPECT_EQ(changes[2], next.at(last)) << "the cycle goes on where it stopped, and sooner than a full step";
}

// The lobby is ready when the curtain is told to hide: the player waits for the short delay and the fade,
// under a second in all, on every lobby load.
TEST_F(Curtain, HideWaitsThenFadesInSixStepsAndDeactivatesWithinASecond) {
  float delay = 0.0f; // the template's hide delay
  // Read from the template's data, so the test follows when the delay is tuned there.
  for (const auto& component : engine().GetTemplates().Load("Flow/LoadingCurtain")["components"])
    if (component["type"] == "LoadingCurtain") delay = component["_delayBeforeAnimation"];
  ASSERT_GT(delay, 0.0f);
  curtain->Show();
  RunFrames(1);
  curtain->Hide();
  const double hiddenAt = engine().GetClock().ScaledTime();
  // Holds the opaque start, then one entry for each change of alpha.
  std::vector<float> alphas{group->Alpha()};
  while (object->ActiveSelf() && alphas.size() < 1000) {
    RunFrames(1);
    if (group->Alpha() != alphas.back()) alphas.push_back(group->Alpha());
    if (engine().GetClock().ScaledTime() - hiddenAt < delay) {
      ASSERT_EQ(group->Alpha(), 1.0f) << "opaque for the delay";
    }
  }
  EXPECT_LE(engine().GetClock().ScaledTime() - hiddenAt, 1.0);
  ASSERT_EQ(alphas.size(), 7u) << "1 and six steps";
  // Index 0 is the start, so index 5 is the alpha after five steps. The tiny rest above zero is
  // why a sixth step is needed.
  EXPECT_GT(alphas[5], 0.0f) << "five float steps of 0.2 leave a remainder";
  EXPECT_LT(alphas[5], 1e-6f);
  EXPECT_EQ(alphas[6], 0.0f);
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_EQ(engine().Tasks().RunningCount(), 0u) << "deactivation ends the text task";
  RunFrames(2);
  EXPECT_EQ(vx::Tweens::ActiveCount(), 0u) << "the pulsation is killed";
}

TEST_F(Curtain, ShowDuringTheHideDelayDoesNotCancelTheHide) {
  curtain->Show();
  curtain->Hide();
  RunFrames(5);
  curtain->Show();
  // Long enough for the delay and the fade together, which the test above limits to a second.
  RunSeconds(1.0f);
  EXPECT_FALSE(object->ActiveSelf());
}

} // namespace
} // namespace voltrix
