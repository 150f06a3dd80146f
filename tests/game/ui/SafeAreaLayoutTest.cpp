#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ReferenceScreen.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UITree.h"
#include "game/services/AllServices.h"
#include "game/ui/services/IWindowService.h"
#include "game/ui/services/WindowId.h"
#include "support/GameFixture.h"
#include "support/TestScreen.h"

namespace voltrix {
namespace {

using test::Display;

// Every button and text of the lobby, the HUD and each window, as the game lays them out on a screen of
// every portrait shape with and without cut-outs: inside the safe area, and so on the screen.
class SafeAreaLayout : public test::GameFixture, public ::testing::WithParamInterface<Display> {
protected:
  void SetUp() override {
    engine().SetScreenSize(GetParam().width, GetParam().height);
    engine().SetSafeArea(GetParam().safeArea);
    Boot();
    RunSeconds(1.0f);
  }

  // The buttons and texts drawn now that stray outside the safe area, by name; the HUD's top-level parts
  // count too (the energy bar is an image).
  std::vector<std::string> Outside() {
    const vx::ReferenceScreen screen = vx::ReferenceScreen::Of(engine());
    const vx::ScreenInsets in = GetParam().safeArea;
    const vx::PixelRect safe{{static_cast<float>(in.left), static_cast<float>(in.top)},
                             {static_cast<float>(GetParam().width - in.left - in.right),
                              static_cast<float>(GetParam().height - in.top - in.bottom)}};
    constexpr float kSlack = 0.5f; // screen pixels of rounding
    std::vector<std::string> outside;
    vx::UITree::Walk(engine().Canvases(), [&](const vx::UINode& node) {
      const vx::SceneObject& o = *node.object;
      const vx::Transform* parent = o.GetTransform().Parent();
      const bool hudPart = parent != nullptr && parent->Owner().Name() == "Hud";
      if (o.GetComponent<vx::Button>() == nullptr && o.GetComponent<vx::TextLabel>() == nullptr && !hudPart)
        return true;
      const vx::PixelRect r = screen.ToScreen(node.rect);
      if (r.min.x < safe.min.x - kSlack || r.min.y < safe.min.y - kSlack || r.Max().x > safe.Max().x + kSlack ||
          r.Max().y > safe.Max().y + kSlack)
        outside.push_back(o.Name());
      return true;
    });
    return outside;
  }

  void Click(const std::string& name) {
    vx::SceneObject* found = nullptr;
    world().ForEachObject([&](vx::SceneObject& o) {
      if (found == nullptr && o.Name() == name && o.ActiveInHierarchy()) found = &o;
    });
    ASSERT_NE(found, nullptr) << name;
    found->GetComponent<vx::Button>()->Click();
  }
};

TEST_P(SafeAreaLayout, ButtonsAndTextsOfEveryScreenStayInsideTheSafeArea) {
  EXPECT_EQ(Outside(), std::vector<std::string>{}) << "the lobby";
  Click("SettingsButton");
  RunFrames(2);
  EXPECT_EQ(Outside(), std::vector<std::string>{}) << "the settings over the lobby";

  Click("CloseButton");
  RunFrames(2);
  Click("PlayButton");
  RunSeconds(6.0f); // the curtain fades out over the run
  EXPECT_EQ(Outside(), std::vector<std::string>{}) << "the HUD";
  IWindowService& windows = *AllServices::Container().Single<IWindowService>();
  for (const WindowId id : {WindowId::Pause, WindowId::Settings, WindowId::Leaderboard, WindowId::Continue,
                            WindowId::Fail}) {
    windows.Open(id);
    RunFrames(2);
    EXPECT_EQ(Outside(), std::vector<std::string>{}) << WindowIdName(id);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, SafeAreaLayout, ::testing::ValuesIn(test::PortraitDisplays()),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace voltrix
