/*
 * Plays the hero and the lobby robot from their templates and fails when anything above plain
 * information is logged, so a mistake in the animation content shows up as a failed test. The log
 * capture has to exist before the frames it judges, and the state names prove that the expected
 * animation was reached.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"
#include "engine/render/Animator.h"
#include "game/hero/HeroEnergy.h"
#include "game/hero/HeroView.h"
#include "game/services/assets/AssetPath.h"
#include "support/HeroFixture.h"

namespace voltrix {
namespace {

class HeroTemplate : public test::HeroFixture {
protected:
  // An empty log passes, and one line of any level but Info fails it.
  static bool Clean(const vx::LogCapture& log) {
    for (const auto& line : log.Lines())
      if (line.level != vx::LogLevel::Info) return false;
    return true;
  }
};

// Content faults that would only show as a robot that does not move: clip paths that name no part of the
// rig, events nothing receives.
TEST_F(HeroTemplate, AnimatesEveryPartItsClipsNameWithoutWarnings) {
  vx::LogCapture log;
  RunFrames(3);
  EXPECT_EQ(Hero().Owner().GetComponent<vx::Animator>()->CurrentStateName(), "Run");
  EXPECT_TRUE(Clean(log)) << log.Lines().front().text;
}

TEST_F(HeroTemplate, LobbyRobotPlaysItsBehavioursWithoutWarnings) {
  vx::LogCapture log;
  auto& animator = *engine().GetTemplates().Instantiate(AssetPath::RobotMenu).GetComponent<vx::Animator>();
  RunFrames(2);
  // The index goes in before the trigger, so the choice, here 1 for Spin, is in place when the
  // transition starts.
  animator.SetInteger(vx::Animator::StringToId("IndexBehaviour"), 1);
  animator.SetTrigger(vx::Animator::StringToId("Behaviour"));
  RunFrames(2);
  EXPECT_EQ(animator.CurrentStateName(), "Spin");
  RunSeconds(3.0f);
  EXPECT_EQ(animator.CurrentStateName(), "Idle") << "a behaviour returns to idle";
  EXPECT_TRUE(Clean(log)) << log.Lines().front().text;
}

} // namespace
} // namespace voltrix
