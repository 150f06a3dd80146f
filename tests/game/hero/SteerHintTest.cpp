#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/common/Constants.h"
#include "game/flow/GameBootstrapper.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/hero/HeroDeath.h"
#include "game/hero/HeroView.h"
#include "game/hero/SteerHint.h"
#include "game/services/AllServices.h"
#include "game/services/gameloop/IGameLoopService.h"
#include "support/GameFixture.h"

namespace voltrix {
namespace {

// The first-run hint over the level, from a fresh store: shown until the player first steers, then never.
class SteerHintFlow : public test::GameFixture {
protected:
  vx::SceneObject* Find(const std::string& name) {
    vx::SceneObject* found = nullptr;
    world().ForEachObject([&](vx::SceneObject& o) {
      if (found == nullptr && o.Name() == name) found = &o;
    });
    return found;
  }
  void Play() {
    vx::SceneObject* play = Find("PlayButton");
    ASSERT_NE(play, nullptr);
    play->GetComponent<vx::Button>()->Click();
    RunSeconds(2.0f);
  }
  bool HintShown() {
    vx::SceneObject* hint = Find("SteerHintText");
    return hint != nullptr && hint->ActiveInHierarchy();
  }
  // A press on the robot, a drag and a release.
  void Steer() {
    HeroView* hero = AllServices::Container().Single<IGameLoopService>()->HeroView().Get();
    const glm::vec3 at = hero->GetTransform().Position() + glm::vec3(0.0f, 1.2f, 0.0f);
    const glm::vec2 screen(vx::Camera::Main()->WorldToScreenPoint(at));
    engine().GetInput().QueuePress(screen);
    RunFrames(1);
    engine().GetInput().QueueMove(screen + glm::vec2(60.0f, 0.0f));
    RunFrames(10);
    engine().GetInput().QueueRelease();
    RunFrames(1);
  }
};

TEST_F(SteerHintFlow, ShowsUntilTheFirstSteerAndIsRememberedUnderItsOwnKey) {
  Boot();
  RunSeconds(1.5f);
  Play();
  ASSERT_TRUE(HintShown()) << "a first run shows the hint";
  EXPECT_FALSE(Find("SteerHintText")->GetComponent<vx::TextLabel>()->Text().empty());
  RunSeconds(3.0f);
  EXPECT_TRUE(HintShown()) << "it waits for the player";
  EXPECT_EQ(store().GetString(SteerHint::StoreKey), "");

  Steer();
  EXPECT_FALSE(HintShown());
  EXPECT_EQ(store().GetString(SteerHint::StoreKey), SteerHint::LearnedValue);
  EXPECT_EQ(store().GetString("Progress").find("SteerHint"), std::string::npos);
  EXPECT_EQ(store().GetString("Settings").find("SteerHint"), std::string::npos);

  // The next level on the same device: no hint.
  GameStateMachine& machine = *world().FindComponent<GameBootstrapper>()->GetGame()->StateMachine;
  machine.Enter<LoadLevelState>(std::string(Constants::SceneNames::Main));
  RunSeconds(2.0f);
  ASSERT_NE(Find("SteerHintText"), nullptr);
  EXPECT_FALSE(HintShown());
}

// Keys and a pad's stick steer as well as a finger, and the hint knows it.
TEST_F(SteerHintFlow, KeysThatSteerAreAFirstSteerToo) {
  Boot();
  RunSeconds(1.5f);
  Play();
  ASSERT_TRUE(HintShown());
  engine().GetInput().QueueHorizontalAxis(1.0f);
  RunFrames(3);
  engine().GetInput().QueueHorizontalAxis(0.0f);
  RunFrames(2);
  EXPECT_FALSE(HintShown());
  EXPECT_EQ(store().GetString(SteerHint::StoreKey), SteerHint::LearnedValue);
}

// The hint belongs to a running game: it stands aside behind the windows of a paused game and of a robot
// that is down, and comes back with the run.
TEST_F(SteerHintFlow, StandsAsideWhileTheGameIsPausedOrTheRobotIsDown) {
  Boot();
  RunSeconds(1.5f);
  Play();
  ASSERT_TRUE(HintShown());
  vx::Engine::Current().GetClock().SetScale(0.0f);
  RunFrames(2);
  EXPECT_FALSE(HintShown()) << "paused";
  vx::Engine::Current().GetClock().SetScale(1.0f);
  RunFrames(2);
  EXPECT_TRUE(HintShown()) << "running again";

  HeroView* hero = AllServices::Container().Single<IGameLoopService>()->HeroView().Get();
  for (int second = 0; second < 300 && !hero->Death().IsDied(); ++second)
    RunSeconds(1.0f);
  ASSERT_TRUE(hero->Death().IsDied()) << "an unsteered robot runs dry";
  EXPECT_FALSE(HintShown()) << "behind the continue window";
}

} // namespace
} // namespace voltrix
