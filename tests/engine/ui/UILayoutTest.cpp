#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/ScreenInsets.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UILayout.h"
#include "tests/engine/ui/UIFixture.h"

namespace vx {
namespace {

// Derived from the source path, so the templates are looked up next to this file and not in the
// game's own assets.
const std::filesystem::path kAssets = std::filesystem::path(__FILE__).parent_path() / "assets";

class UILayoutTest : public test::UIFixture {};

TEST(UIRectPlacement, AnchorsPivotSizeAndPosition) {
  const PixelRect parent{{100, 200}, {400, 800}};
  struct Case {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, size, position;
    PixelRect expected;
  };
  // The anchors span a part of the parent and the size is added to that span: 400 - 40 = 360 for
  // the inset. The pivot is the point that stays put, so pivot 0.5 splits the 40 px over both
  // sides while pivot 0 takes it all from the far side. In the last case the parent's centre (300,
  // 600) moved by (30, -40) is the element's top-right corner, which puts its left edge at 330 -
  // 100 = 230.
  const Case cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0}, {{250, 575}, {100, 50}}},
      {"fills the parent", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, parent},
      {"inset on every side", {0, 0}, {1, 1}, {.5f, .5f}, {-40, -40}, {0, 0}, {{120, 220}, {360, 760}}},
      {"shrunk towards its pivot", {0, 0}, {1, 1}, {0, 0}, {-40, -40}, {0, 0}, {{100, 200}, {360, 760}}},
      {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {50, 60}, {10, 20}, {{110, 220}, {50, 60}}},
      {"bottom-right corner", {1, 1}, {1, 1}, {1, 1}, {50, 50}, {-10, -10}, {{440, 940}, {50, 50}}},
      {"strip along the top", {0, 0}, {1, 0}, {.5f, 0}, {0, 100}, {0, 0}, {{100, 200}, {400, 100}}},
      {"pivot moves with position", {.5f, .5f}, {.5f, .5f}, {1, 0}, {100, 100}, {30, -40}, {{230, 560}, {100, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Placing needs only the parent's rectangle, so a rect without an owner or a canvas will do.
    UIRect rect;
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetSize(c.size);
    rect.SetPosition(c.position);
    const PixelRect placed = rect.Place(parent);
    EXPECT_FLOAT_EQ(placed.min.x, c.expected.min.x);
    EXPECT_FLOAT_EQ(placed.min.y, c.expected.min.y);
    EXPECT_FLOAT_EQ(placed.size.x, c.expected.size.x);
    EXPECT_FLOAT_EQ(placed.size.y, c.expected.size.y);
  }
}

TEST_F(UILayoutTest, NestedRectsFollowTheCanvasAndMapToScreensOfAnyShape) {
  SceneObject& ui = Canvas("ui");
  UIRect& ignored = ui.AddComponent<UIRect>(); // a canvas always covers the whole reference screen
  ignored.SetSize({10, 10});
  SceneObject& panel = world().CreateObject("panel", &ui.GetTransform());
  UIRect& panelRect = panel.AddComponent<UIRect>();
  panelRect.SetAnchors({0, 0}, {1, 1});
  panelRect.SetSize({-80, -120});                                              // 40 and 60 in from the edges
  SceneObject& holder = world().CreateObject("holder", &panel.GetTransform()); // no rect: passes its parent's on
  SceneObject& button = Element("button", holder, {100, 200}, {300, 100});

  // The panel starts at (40, 60), the holder adds nothing, and the button's own (100, 200) brings
  // it to (140, 260).
  EXPECT_EQ(UILayout::ReferenceRectOf(button), (PixelRect{{140, 260}, {300, 100}}));

  // The canvas spans the whole screen: the panel's inset and the button keep their distances from the
  // screen's own top-left corner (scaled), whatever lies beyond the reference rectangle.
  struct Screen {
    int width, height;
    float scale;
    glm::vec2 offset; // of the reference rectangle, centred in the screen
  };
  // The scale is the smaller of width / 1080 and height / 1920, so the reference rectangle fits
  // whole. In landscape that is 1080 / 1920 = 0.5625, and the offset is half the width left over:
  // (1920 - 607.5) / 2 = 656.25.
  const Screen screens[] = {
      {540, 960, 0.5f, {0, 0}},            // the default window: exactly half
      {1920, 1080, 0.5625f, {656.25f, 0}}, // landscape: room left and right
      {1080, 2400, 1.0f, {0, 240}},        // a tall phone: room above and below
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    engine().SetScreenSize(s.width, s.height);
    const std::optional<glm::vec2> centre = UILayout::ScreenCenterOf(button, engine());
    ASSERT_TRUE(centre);
    // The button's centre is (140 + 150, 260 + 50) in canvas pixels; only the scale applies, not
    // the offset.
    EXPECT_FLOAT_EQ(centre->x, 290.0f * s.scale);
    EXPECT_FLOAT_EQ(centre->y, 310.0f * s.scale);
    const glm::vec2 back = ReferenceScreen::Of(engine()).ToReference(*centre);
    // Converting back measures from the centred reference rectangle, so the offset shows up here.
    // In landscape x becomes 290 - 1166.67, a negative value: the button lies left of that
    // rectangle.
    EXPECT_FLOAT_EQ(back.x, 290.0f - s.offset.x / s.scale);
    EXPECT_FLOAT_EQ(back.y, 310.0f - s.offset.y / s.scale);
  }
  // An object with no canvas above it has no place on the screen, and the result is empty.
  EXPECT_FALSE(UILayout::ScreenCenterOf(world().CreateObject("not ui"), engine()));
}

// A phone with cut-outs: the canvas lays out in the safe area, which always holds the whole reference screen,
// and a bleeding backdrop reaches the screen's edges while its children keep inside.
TEST_F(UILayoutTest, CanvasesLayOutInTheSafeAreaAndABleedingBackdropFillsTheScreen) {
  SceneObject& ui = Canvas("ui");
  SceneObject& backdrop = world().CreateObject("backdrop", &ui.GetTransform());
  UIRect& backdropRect = backdrop.AddComponent<UIRect>();
  backdropRect.SetAnchors({0, 0}, {1, 1});
  backdropRect.SetSize({0, 0});
  backdropRect.SetBleed(true);
  backdrop.AddComponent<Image>();
  Record(backdrop);
  SceneObject& corner = Element("corner", backdrop, {0, 0}, {100, 100}); // the top-left corner of the safe area
  Record(corner);
  SceneObject& bottom = world().CreateObject("bottom", &backdrop.GetTransform());
  UIRect& bottomRect = bottom.AddComponent<UIRect>();
  bottomRect.SetAnchors({0.5f, 1}, {0.5f, 1});
  bottomRect.SetPivot({0.5f, 1});
  bottomRect.SetSize({200, 100});

  struct Screen {
    const char* name;
    int width, height;
    ScreenInsets safeArea;
    PixelRect safe; // screen pixels
  };
  const Screen screens[] = {
      {"9:16", 1080, 1920, {}, {{0, 0}, {1080, 1920}}},
      {"20:9 with a notch and a gesture bar", 1080, 2400, {90, 0, 60, 0}, {{0, 90}, {1080, 2250}}},
      {"3:4 with a notch", 1536, 2048, {90, 0, 60, 0}, {{0, 90}, {1536, 1898}}},
      {"landscape with a side notch", 2400, 1080, {0, 40, 0, 120}, {{120, 0}, {2240, 1080}}},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.name);
    engine().SetScreenSize(s.width, s.height);
    engine().SetSafeArea(s.safeArea);
    const ReferenceScreen screen = ReferenceScreen::Of(engine());
    const PixelRect safe = screen.ToScreen(ReferenceScreen::Rect());
    EXPECT_NEAR(safe.min.x, s.safe.min.x, 0.01f);
    EXPECT_NEAR(safe.min.y, s.safe.min.y, 0.01f);
    EXPECT_NEAR(safe.size.x, s.safe.size.x, 0.01f);
    EXPECT_NEAR(safe.size.y, s.safe.size.y, 0.01f);
    EXPECT_GE(ReferenceScreen::Rect().size.x, ReferenceScreen::Width - 0.01f);
    EXPECT_GE(ReferenceScreen::Rect().size.y, ReferenceScreen::Height - 0.01f);

    const glm::vec2 cornerAt = *UILayout::ScreenCenterOf(corner, engine()) - glm::vec2(50.0f * screen.Scale());
    EXPECT_NEAR(cornerAt.x, s.safe.min.x, 0.01f);
    EXPECT_NEAR(cornerAt.y, s.safe.min.y, 0.01f);
    const float bottomEdge = UILayout::ScreenCenterOf(bottom, engine())->y + 50.0f * screen.Scale();
    EXPECT_NEAR(bottomEdge, s.safe.Max().y, 0.01f);

    // The backdrop takes a touch in the cut-outs and in the screen's last pixel.
    log.clear();
    for (const glm::vec2 at : {glm::vec2(static_cast<float>(s.width) * 0.5f, 1.0f),
                               glm::vec2(static_cast<float>(s.width) - 1.0f, static_cast<float>(s.height) - 1.0f)}) {
      engine().GetInput().QueuePress(at);
      engine().GetInput().QueueRelease(at);
      RunFrames(1);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"backdrop:down", "backdrop:up", "backdrop:click", "backdrop:down",
                                             "backdrop:up", "backdrop:click"}));
  }
}

// Insets that would leave no safe area are cut down to half the screen across, in proportion.
TEST(ScreenInsetsFit, NoneNegativeAndAtMostHalfTheScreenAcross) {
  EXPECT_EQ((ScreenInsets{90, 0, 60, 0}.FittedTo(1080, 2400)), (ScreenInsets{90, 0, 60, 0}));
  EXPECT_EQ((ScreenInsets{-5, 10, 0, -1}.FittedTo(100, 100)), (ScreenInsets{0, 10, 0, 0}));
  EXPECT_EQ((ScreenInsets{3000, 0, 1000, 0}.FittedTo(1080, 2400)), (ScreenInsets{900, 0, 300, 0}));
  EXPECT_EQ((ScreenInsets{0, 4096, 0, 4096}.FittedTo(1080, 2400)), (ScreenInsets{0, 270, 0, 270}));
}

TEST_F(UILayoutTest, AFillFractionIsHeldBetweenEmptyAndFull) {
  // A drained energy bar can be asked for less than nothing, a boosted one for more than full.
  Image& image = world().CreateObject("bar").AddComponent<Image>();
  const struct {
    float asked;
    float held;
  } cases[] = {{-0.5f, 0.0f}, {-1e-6f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {1.5f, 1.0f}};
  for (const auto& c : cases) {
    image.SetFillFraction(c.asked);
    EXPECT_EQ(image.FillFraction(), c.held) << c.asked;
  }
}

class UITemplates : public test::EngineFixture {
protected:
  UITemplates() : EngineFixture(EngineConfig{kAssets}) {}
};

TEST_F(UITemplates, WidgetFieldsAreReadAndCheckedAtLoad) {
  SceneObject& root = engine().GetTemplates().Instantiate("UI/Widgets");
  EXPECT_EQ(root.GetComponent<UICanvas>()->SortOrder(), 3);

  const SceneObject& bar = *root.FindDescendant("Bar");
  const Image& image = *bar.GetComponent<Image>();
  EXPECT_EQ(image.Fill(), FillDirection::Horizontal);
  EXPECT_FLOAT_EQ(image.FillFraction(), 1.0f) << "clamped to 0..1";
  EXPECT_FALSE(image.RaycastTarget());
  EXPECT_FLOAT_EQ(image.Color().r, 1.0f);
  EXPECT_NEAR(image.Color().a, 128.0f / 255.0f, 1e-6f);
  // Anchored to the parent's bottom-left corner, which is 40 px in from the reference screen's edges.
  EXPECT_EQ(UILayout::ReferenceRectOf(bar), (PixelRect{{60, 1880 - 20 - 40}, {500, 40}}));

  const TextLabel& label = *root.FindDescendant("Label")->GetComponent<TextLabel>();
  EXPECT_EQ(label.Text(), "Loading");
  EXPECT_FLOAT_EQ(label.FontSize(), 64.0f);
  EXPECT_EQ(label.Alignment(), TextAlignment::TopLeft);
  EXPECT_EQ(label.Color(), glm::vec4(0, 1, 0, 1));

  const SceneObject& play = *root.FindDescendant("Play");
  EXPECT_FALSE(play.GetComponent<Button>()->Interactable());
  // The alphas of the groups that apply are multiplied, 0.5 * 0.4 = 0.2.
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlphaOf(play), 0.5f * 0.4f);
  const CanvasGroup::Effect effect = CanvasGroup::EffectOn(play);
  EXPECT_FALSE(effect.blocksRaycasts);
  EXPECT_FALSE(effect.interactable);

  try {
    engine().GetTemplates().Instantiate("UI/BadFill");
    ADD_FAILURE() << "an unknown fill direction must fail the load";
  } catch (const ContentError& e) {
    // The message must give the file and the path within it; the component index counts from 0, so
    // 1 is the second component.
    EXPECT_NE(std::string(e.what()).find("BadFill.json: /components/1/fill"), std::string::npos) << e.what();
  }
}

} // namespace
} // namespace vx
