#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/hero/HeroView.h"
#include "game/services/AllServices.h"
#include "game/services/gameloop/IGameLoopService.h"
#include "support/GameFixture.h"
#include "support/TestScreen.h"

namespace voltrix {
namespace {

using test::Display;

// Where the level's camera shows the robot, measured on the real level: the screen box of every mesh of
// the robot (its rig, not the shadow under it), from the camera and the meshes' unit-cube bounds.
class HeroFraming : public test::GameFixture, public ::testing::WithParamInterface<Display> {
protected:
  struct Box {
    glm::vec2 min{1e9f}, max{-1e9f};
  };

  void SetUp() override {
    engine().SetScreenSize(GetParam().width, GetParam().height);
    engine().SetSafeArea(GetParam().safeArea); // the world draws under the cut-outs: the framing is the same
    Boot();
    RunFrames(2);
    vx::SceneObject* play = nullptr;
    world().ForEachObject([&](vx::SceneObject& o) {
      if (play == nullptr && o.Name() == "PlayButton" && o.ActiveInHierarchy()) play = &o;
    });
    ASSERT_NE(play, nullptr);
    play->GetComponent<vx::Button>()->Click();
    RunSeconds(6.0f); // the loading curtain takes every touch while it fades out
    hero = AllServices::Container().Single<IGameLoopService>()->HeroView();
    ASSERT_TRUE(hero);
    camera = vx::Camera::Main();
    ASSERT_NE(camera, nullptr);
  }

  Box RobotOnScreen() const {
    std::vector<vx::MeshRenderer*> meshes;
    hero->GetTransform().FindChild("Rig")->Owner().GetComponentsInChildren(meshes);
    Box box;
    for (const vx::MeshRenderer* mesh : meshes)
      for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 unit(static_cast<float>(corner & 1) - 0.5f, static_cast<float>((corner >> 1) & 1) - 0.5f,
                             static_cast<float>((corner >> 2) & 1) - 0.5f);
        const glm::vec3 world(mesh->WorldMatrix() * glm::vec4(unit, 1.0f));
        const glm::vec2 screen(camera->WorldToScreenPoint(world));
        box.min = glm::min(box.min, screen);
        box.max = glm::max(box.max, screen);
      }
    return box;
  }

  float HeroX() const { return hero->GetTransform().Position().x; }

  // Grabs the robot by its middle and holds the finger at `to` (screen pixels) for a while.
  void SteerTo(glm::vec2 to) {
    const Box box = RobotOnScreen();
    engine().GetInput().QueuePress((box.min + box.max) * 0.5f);
    RunFrames(1);
    engine().GetInput().QueueMove(to);
    RunSeconds(3.0f);
    engine().GetInput().QueueRelease();
    RunFrames(1);
  }

  vx::Ref<HeroView> hero;
  vx::Camera* camera = nullptr;
};

TEST_P(HeroFraming, TheRobotStandsLargeInTheLowerThird) {
  const Box box = RobotOnScreen();
  const float height = static_cast<float>(GetParam().height);
  EXPECT_GE(box.max.y / height, 0.70f) << "its feet";
  EXPECT_LE(box.max.y / height, 0.85f) << "its feet";
  EXPECT_GE((box.max.y - box.min.y) / height, 0.12f);
}

// A drag towards either side, well short of the screen's edge, takes the robot to the curb, and the
// camera keeps it wholly in view there.
TEST_P(HeroFraming, ADragShortOfTheScreenEdgeReachesEitherCurbInView) {
  const float width = static_cast<float>(GetParam().width);
  for (const float side : {1.0f, -1.0f}) {
    const Box start = RobotOnScreen();
    SteerTo({width * (0.5f + side * 0.35f), start.max.y});
    EXPECT_NEAR(HeroX(), side * 10.0f, 1e-3f) << "side " << side;
    const Box box = RobotOnScreen();
    EXPECT_GE(box.min.x, 0.0f) << "side " << side;
    EXPECT_LE(box.max.x, width) << "side " << side;
  }
}

// A thumb is wider than the robot on screen: a drag may begin anywhere in a band from the robot's head to
// the bottom of the screen, 30 % of the screen wide, wherever the robot is on the road.
TEST_P(HeroFraming, ADragCanBeginInABandFromTheRobotsHeadToTheBottomOfTheScreen) {
  const float width = static_cast<float>(GetParam().width);
  const float height = static_cast<float>(GetParam().height);
  const int heroLayer = vx::Layers::IndexOf("Hero");
  for (const float side : {0.0f, 1.0f, -1.0f}) {
    if (side != 0.0f) SteerTo({width * (0.5f + side * 0.35f), RobotOnScreen().max.y});
    const Box robot = RobotOnScreen();
    const float centre = (robot.min.x + robot.max.x) * 0.5f;
    for (int row = 0; row <= 10; ++row)
      for (int column = 0; column <= 8; ++column) {
        const glm::vec2 point(centre + width * 0.15f * (static_cast<float>(column) / 4.0f - 1.0f),
                              robot.min.y + (height - 1.0f - robot.min.y) * static_cast<float>(row) / 10.0f);
        EXPECT_TRUE(engine().GetPhysics().Raycast(camera->ScreenPointToRay(point), 100.0f, heroLayer))
            << "robot at x " << HeroX() << ", touch at " << point.x << ", " << point.y;
      }
  }
}

// The touch that used to miss: 70 px beside the robot's centre on a 540-wide screen (as far, in proportion,
// on others), on either side, grabs it and steers it.
TEST_P(HeroFraming, ADragStartingBesideTheRobotSteersIt) {
  const float px = static_cast<float>(GetParam().width) / 540.0f;
  for (const float side : {1.0f, -1.0f}) {
    const Box robot = RobotOnScreen();
    const glm::vec2 start((robot.min.x + robot.max.x) * 0.5f + side * 70.0f * px, (robot.min.y + robot.max.y) * 0.5f);
    const float before = HeroX();
    engine().GetInput().QueuePress(start);
    RunFrames(1);
    engine().GetInput().QueueMove(start + glm::vec2(side * 120.0f * px, 0.0f));
    RunSeconds(1.0f);
    engine().GetInput().QueueRelease();
    RunFrames(1);
    EXPECT_GT((HeroX() - before) * side, 2.0f) << "side " << side;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, HeroFraming, ::testing::ValuesIn(test::PortraitDisplays()),
                         [](const auto& test) { return test.param.name; });
// The desktop window's default size, where a touch 70 px beside the robot used to do nothing.
INSTANTIATE_TEST_SUITE_P(Window, HeroFraming, ::testing::Values(test::Display{"Window540x960", 540, 960, {}}),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace voltrix
