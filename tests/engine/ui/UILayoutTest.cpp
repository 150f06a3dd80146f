/*
 * Checks where UI elements land, from the placing of a single rect up to whole hierarchies on
 * screens of several shapes, and then what widget templates yield when loaded. Rects are resolved
 * in reference pixels from the canvas down through each parent, and only then scaled to the
 * screen. The template tests run on an engine pointed at the asset folder beside this source, and
 * also check that a bad field stops the load with an error that locates it.
 */
#include <gtest/gtest.h>

#include <filesystem>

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
