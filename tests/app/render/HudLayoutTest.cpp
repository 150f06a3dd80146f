// The HUD's top row at the phone shapes and a tablet's: the item counter with 1, 3 and 5 digits keeps
// clear of the energy icon, the bar, the boost's time left and the pause button, even at the height of its
// pickup pop, and stays on the screen. Laid out with the font the game draws with.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/core/Options.h"
#include "app/render/FontFile.h"
#include "app/render/GlyphAtlas.h"
#include "engine/ui/ReferenceScreen.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIPunch.h"
#include "game/ui/hud/Hud.h"
#include "game/ui/windows/WindowFlowFixture.h"
#include "support/TestScreen.h"

namespace voltrix::test {
namespace {

class HudLayout : public WindowFlow, public ::testing::WithParamInterface<Screen> {
protected:
  static void SetUpTestSuite() {
    atlas = std::make_unique<app::GlyphAtlas>(app::ReadFontFile(app::FontFile(app::Options{})));
  }
  static void TearDownTestSuite() { atlas.reset(); }

  void SetUp() override {
    engine().SetScreenSize(GetParam().width, GetParam().height);
    PlayFromTheLobby();
    hud = &world().FindComponent<Hud>()->Owner();
  }

  vx::SceneObject& Named(const std::string& name) {
    vx::SceneObject* found = hud->FindDescendant(name);
    EXPECT_NE(found, nullptr) << name;
    return found != nullptr ? *found : *hud;
  }
  vx::PixelRect RectOf(const std::string& name) { return vx::UILayout::ReferenceRectOf(Named(name)); }

  static bool Apart(const vx::PixelRect& a, const vx::PixelRect& b) {
    return a.Max().x <= b.min.x || b.Max().x <= a.min.x || a.Max().y <= b.min.y || b.Max().y <= a.min.y;
  }
  static vx::PixelRect ScaledAbout(const vx::PixelRect& r, glm::vec2 centre, float scale) {
    return {centre + (r.min - centre) * scale, r.size * scale};
  }

  static inline std::unique_ptr<app::GlyphAtlas> atlas;
  vx::SceneObject* hud = nullptr;
};

TEST_P(HudLayout, TheCounterKeepsClearOfTheBarRowUpToFiveDigits) {
  vx::SceneObject& counter = Named("ItemsCounter");
  vx::TextLabel& label = *counter.GetComponent<vx::TextLabel>();
  const float peak = counter.GetComponent<vx::UIPunch>()->Peak();
  const vx::PixelRect screen = vx::ReferenceScreen::Of(engine()).Visible();
  const vx::PixelRect box = RectOf("ItemsCounter");
  for (const char* digits : {"8", "888", "88888"}) {
    SCOPED_TRACE(digits);
    label.SetText(digits);
    const vx::FittedText& fitted = label.Fit(box.size, *atlas);
    EXPECT_TRUE(fitted.fits);
    // The pop grows the label about its rectangle's centre.
    const vx::PixelRect text = ScaledAbout(vx::TextFit::BlockRect(fitted, box, label.Alignment()), box.Center(), peak);
    for (const char* other : {"EnergyIcon", "EnergyBar", "BoostTimer", "ExitButton"})
      EXPECT_TRUE(Apart(text, RectOf(other))) << "touches " << other;
    EXPECT_GE(text.min.x, screen.min.x);
    EXPECT_GE(text.min.y, screen.min.y);
  }
  EXPECT_TRUE(Apart(RectOf("EnergyBar"), RectOf("ExitButton")));
  EXPECT_TRUE(Apart(RectOf("BoostTimer"), RectOf("ExitButton")));
  EXPECT_TRUE(Apart(RectOf("BoostTimer"), RectOf("EnergyBar")));
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayout,
                         ::testing::Values(Screen{"Phone540x960", 540, 960}, Screen{"Phone1080x2400", 1080, 2400},
                                           Screen{"Tablet1536x2048", 1536, 2048}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace voltrix::test
