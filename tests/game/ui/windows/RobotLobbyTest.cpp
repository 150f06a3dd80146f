/*
 * Watches the lobby robot's animator frame by frame for 62 seconds and notes when it enters a
 * state other than Idle. The notes then show the pace of the behaviours, that neighbours differ
 * and that Wave does not come first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Animator.h"
#include "game/ui/lobby/RobotLobby.h"
#include "tests/game/ui/windows/WindowFlowFixture.h"

namespace voltrix {
namespace {

using LobbyRobot = test::WindowFlow;

TEST_F(LobbyRobot, PlaysADifferentBehaviourEverySixSecondsNeverStartingWithTheFirst) {
  BootToTheLobby();
  RobotLobby* robot = world().FindComponent<RobotLobby>();
  ASSERT_NE(robot, nullptr) << "the lobby's robot carries its idle behaviour";
  vx::Animator& animator = *robot->Owner().GetComponent<vx::Animator>();

  struct Entered {
    std::string state;
    int frame;
  };
  std::vector<Entered> entered;
  std::string last = animator.CurrentStateName();
  const int frames = 60 * 62;
  for (int frame = 1; frame <= frames; ++frame) {
    RunFrames(1);
    const std::string now = animator.CurrentStateName();
    // A state is noted on the frame it begins, not while it lasts, and the return to Idle is left
    // out.
    if (now != last && now != "Idle") entered.push_back({now, frame});
    last = now;
  }
  ASSERT_EQ(entered.size(), 10u) << "one behaviour each 6 s in 62 s";
  EXPECT_NE(entered[0].state, "Wave") << "behaviour 0 never comes first";
  // The robot starts in the frame after the lobby was built, which the two boot frames already ran.
  EXPECT_NEAR(entered[0].frame, 6 * 60 - 2, 2);
  for (std::size_t i = 1; i < entered.size(); ++i) {
    EXPECT_NE(entered[i].state, entered[i - 1].state) << "behaviour " << i;
    // Each gap may be 359 to 361 frames, which leaves room for rounding in the summed frame times.
    EXPECT_NEAR(entered[i].frame - entered[i - 1].frame, 6 * 60, 1) << "behaviour " << i;
  }
}

} // namespace
} // namespace voltrix
