#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ReferenceScreen.h"
#include "engine/ui/UILayout.h"
#include "support/GameFixture.h"
#include "support/TestScreen.h"

namespace voltrix {
namespace {

using test::Display;

// The lobby on every portrait shape from a 3:4 tablet to a 9:21 phone: the robot stands between the subtitle
// and the play button, and the settings button keeps to the top edge of the safe area.
class LobbyLayout : public test::GameFixture, public ::testing::WithParamInterface<Display> {
protected:
  void SetUp() override {
    engine().SetScreenSize(GetParam().width, GetParam().height);
    engine().SetSafeArea(GetParam().safeArea);
    Boot();
    RunSeconds(1.0f);
  }

  vx::SceneObject& Named(const std::string& name) {
    vx::SceneObject* found = nullptr;
    world().ForEachObject([&](vx::SceneObject& o) {
      // The first active match wins; inactive objects of the same name are passed over.
      if (found == nullptr && o.Name() == name && o.ActiveInHierarchy()) found = &o;
    });
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }

  // Screen pixels, y downwards.
  vx::PixelRect OnScreen(const vx::SceneObject& ui) {
    return vx::ReferenceScreen::Of(engine()).ToScreen(vx::UILayout::ReferenceRectOf(ui));
  }

  // Top and bottom (screen pixels) of every mesh of the lobby robot, from its unit-cube bounds.
  glm::vec2 RobotSpan() {
    std::vector<vx::MeshRenderer*> meshes;
    Named("robot_menu").GetComponentsInChildren(meshes);
    const vx::Camera& camera = *vx::Camera::Main();
    // The range starts inverted, so the first corner replaces both ends. Here x holds the top, the
    // smallest y, and y holds the bottom.
    glm::vec2 span{1e9f, -1e9f};
    for (const vx::MeshRenderer* mesh : meshes)
      for (int corner = 0; corner < 8; ++corner) {
        // The three low bits of the corner number choose the side on x, y and z: corner 5 is
        // binary 101 and gives (0.5, -0.5, 0.5).
        const glm::vec3 unit(static_cast<float>(corner & 1) - 0.5f, static_cast<float>((corner >> 1) & 1) - 0.5f,
                             static_cast<float>((corner >> 2) & 1) - 0.5f);
        const float y = camera.WorldToScreenPoint(glm::vec3(mesh->WorldMatrix() * glm::vec4(unit, 1.0f))).y;
        span = {std::min(span.x, y), std::max(span.y, y)};
      }
    return span;
  }
};

TEST_P(LobbyLayout, TheRobotStandsBetweenTheSubtitleAndThePlayButton) {
  const glm::vec2 robot = RobotSpan();
  EXPECT_GT(robot.x, OnScreen(Named("Subtitle")).Max().y) << "the antenna clears the subtitle";
  EXPECT_GT(OnScreen(Named("PlayButton")).Center().y, robot.x + (robot.y - robot.x) * 0.8f)
      << "the play button covers at most the wheel";
  EXPECT_NEAR(OnScreen(Named("SettingsButton")).min.y,
              static_cast<float>(GetParam().safeArea.top) + 40.0f * vx::ReferenceScreen::Of(engine()).Scale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, LobbyLayout, ::testing::ValuesIn(test::PortraitDisplays()),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace voltrix
