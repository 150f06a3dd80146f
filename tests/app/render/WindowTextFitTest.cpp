// Every window, the HUD and the curtain, in every locale and at two phone shapes: no label's text leaves
// its rectangle and none runs under a button beside it. Laid out with the font the game draws with.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/Options.h"
#include "app/render/FontFile.h"
#include "app/render/GlyphAtlas.h"
#include "engine/localization/Localization.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/UILayout.h"
#include "game/flow/LoadingCurtain.h"
#include "game/ui/hud/Hud.h"
#include "game/ui/windows/WindowFlowFixture.h"

namespace voltrix::test {
namespace {

struct ScreenSize {
  int width, height; // pixels
};
void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.width << " x " << size.height; }

class WindowTextFit : public WindowFlow, public ::testing::WithParamInterface<ScreenSize> {
protected:
  static void SetUpTestSuite() {
    atlas = std::make_unique<app::GlyphAtlas>(app::ReadFontFile(app::FontFile(app::Options{})));
  }
  static void TearDownTestSuite() { atlas.reset(); }

  void SetUp() override { engine().SetScreenSize(GetParam().width, GetParam().height); }

  static std::string PathOf(const vx::SceneObject& object) {
    const vx::Transform* parent = object.GetTransform().Parent();
    return parent == nullptr ? object.Name() : PathOf(parent->Owner()) + "/" + object.Name();
  }
  static bool IsAncestor(const vx::SceneObject& ancestor, const vx::SceneObject& object) {
    for (const vx::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent())
      if (&t->Owner() == &ancestor) return true;
    return false;
  }
  static bool Overlap(const vx::PixelRect& a, const vx::PixelRect& b) {
    constexpr float kTouch = 0.5f; // reference pixels: edges that meet do not overlap
    return a.min.x + kTouch < b.Max().x && b.min.x + kTouch < a.Max().x && a.min.y + kTouch < b.Max().y &&
           b.min.y + kTouch < a.Max().y;
  }

  // Each shown label of `root`, in each locale: fitted inside its rect, clear of every other shown button.
  // Labels hidden for now but shown by their window later ("loading video") are shown for a moment and must
  // fit too.
  void CheckTexts(vx::SceneObject& root) {
    std::vector<vx::TextLabel*> labels;
    std::vector<vx::Button*> buttons;
    root.GetComponentsInChildren(labels, true);
    root.GetComponentsInChildren(buttons);
    vx::Localization& strings = engine().Strings();
    for (const vx::Locale& locale : strings.AvailableLocales()) {
      strings.SelectLocale(locale);
      ++checkedLocales;
      for (vx::TextLabel* label : labels) {
        vx::SceneObject& object = label->Owner();
        const vx::Transform* parent = object.GetTransform().Parent();
        const bool hidden = !object.ActiveInHierarchy();
        if (hidden && (parent == nullptr || !parent->Owner().ActiveInHierarchy())) continue;
        if (hidden) object.SetActive(true);
        CheckLabel(*label, buttons, locale.code, !hidden);
        if (hidden) object.SetActive(false);
      }
    }
    strings.SelectLocale("en");
  }

  void CheckLabel(const vx::TextLabel& label, const std::vector<vx::Button*>& buttons, const std::string& locale,
                  bool againstButtons) {
    if (!label.IsActiveAndEnabled() || label.Text().empty()) return;
    const vx::PixelRect rect = vx::UILayout::ReferenceRectOf(label.Owner());
    const vx::FittedText& fitted = label.Fit(rect.size, *atlas);
    const std::string where = locale + " " + PathOf(label.Owner()) + " \"" + label.Text() + "\"";
    EXPECT_TRUE(fitted.fits) << where << ": " << fitted.extent.x << " x " << fitted.extent.y << " at the floor, in "
                             << rect.size.x << " x " << rect.size.y;
    ++checkedLabels;
    if (!againstButtons) return;
    const vx::PixelRect block = vx::TextFit::BlockRect(fitted, rect, label.Alignment());
    for (const vx::Button* button : buttons) {
      if (!button->IsActiveAndEnabled() || IsAncestor(button->Owner(), label.Owner())) continue;
      EXPECT_FALSE(Overlap(block, vx::UILayout::ReferenceRectOf(button->Owner())))
          << where << " runs under " << PathOf(button->Owner());
    }
  }

  void CheckWindow(const std::string& name) {
    vx::SceneObject* window = OpenWindow(name);
    ASSERT_NE(window, nullptr) << name;
    SCOPED_TRACE(name);
    CheckTexts(*window);
  }

  static inline std::unique_ptr<app::GlyphAtlas> atlas;
  int checkedLocales = 0;
  int checkedLabels = 0;
};

TEST_P(WindowTextFit, EveryLabelFitsItsBoxInEveryLocale) {
  BootToTheLobby();
  // The curtain at its longest text: the loading word with three dots.
  LoadingCurtain* curtain = world().FindComponent<LoadingCurtain>();
  ASSERT_NE(curtain, nullptr);
  vx::TextLabel* loading = curtain->Owner().FindDescendant("LoadingLabel")->GetComponent<vx::TextLabel>();
  vx::Localization& strings = engine().Strings();
  for (const vx::Locale& locale : strings.AvailableLocales()) {
    strings.SelectLocale(locale);
    loading->SetText(strings.GetLocalizedString("New Table", "loading_window.loading") + "...");
    CheckTexts(curtain->Owner());
  }

  CheckWindow("LobbyWindow");
  Tap("LobbyWindow", "SettingsButton");
  RunFrames(1);
  // The language row shows each locale's own name: step through them with its own button.
  for (std::size_t i = 0; i < strings.AvailableLocales().size(); ++i) {
    Tap("SettingsWindow", "NextButton");
    CheckWindow("SettingsWindow");
  }
  Tap("SettingsWindow", "CloseButton");
  RunFrames(1);
  Tap("LobbyWindow", "LeaderboardButton");
  RunFrames(1);
  CheckWindow("LeaderboardWindow");
  Tap("LeaderboardWindow", "CloseButton");
  RunFrames(1);

  Tap("LobbyWindow", "PlayButton");
  RunFrames(1);
  ASSERT_EQ(TraceOf("state").back(), "GameLoopState");
  CheckTexts(world().FindComponent<Hud>()->Owner());
  Windows().Open(WindowId::Pause);
  RunFrames(1);
  CheckWindow("PauseWindow");
  Tap("PauseWindow", "CloseButton");
  RunFrames(1);
  DieAndWaitForTheContinueWindow();
  CheckWindow("ContinueWindow");
  Tap("ContinueWindow", "CloseButton");
  RunFrames(2);
  CheckWindow("FailWindow");
  EXPECT_GT(checkedLabels, 200) << "the walk found the labels";
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, WindowTextFit, ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 2400}),
                         [](const auto& test) {
                           return std::to_string(test.param.width) + "x" + std::to_string(test.param.height);
                         });

} // namespace
} // namespace voltrix::test
