#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "tests/engine/ui/UIFixture.h"

namespace vx {
namespace {

using Lines = std::vector<std::string>;

class UIEvents : public test::UIFixture {};

TEST_F(UIEvents, LaterSiblingsChildrenAndHigherCanvasesAreOnTop) {
  // The canvas with the higher sort order is created first: order of creation must not matter.
  SceneObject& overlay = Canvas("overlay", 5);
  SceneObject& ui = Canvas("ui", 0);
  Record(Element("back", ui, {0, 0}, {600, 600}));
  SceneObject& front = Element("front", ui, {100, 100}, {400, 400});
  Record(front);
  Record(Element("child", front, {0, 0}, {100, 100}));
  Record(Element("popup", overlay, {300, 300}, {100, 100}));

  Tap({50, 50});   // only "back" is there
  Tap({250, 250}); // "front" over "back"
  Tap({150, 150}); // "child" over its parent
  Tap({350, 350}); // the higher canvas over everything
  EXPECT_EQ(log, (Lines{"back:down", "back:up", "back:click", "front:down", "front:up", "front:click", "child:down",
                        "child:up", "child:click", "popup:down", "popup:up", "popup:click"}));
}

TEST_F(UIEvents, EventsReachTheNearestHandlerAboveTheTouchedGraphic) {
  SceneObject& ui = Canvas("ui");
  SceneObject& button = Element("button", ui, {0, 0}, {400, 200});
  Record(button);
  SceneObject& label = Element("label", button, {0, 0}, {400, 200});
  label.GetComponent<Image>()->SetRaycastTarget(false);
  label.AddComponent<TextLabel>().SetText("Play");
  Element("icon", button, {0, 0}, {100, 100}); // a raycast target without handlers of its own

  Tap({300, 100}); // through the label, which takes no touches
  Tap({50, 50});   // on the icon, handled by the button above it
  EXPECT_EQ(log, (Lines{"button:down", "button:up", "button:click", "button:down", "button:up", "button:click"}));

  log.clear();
  Element("backdrop", ui, {0, 0}, {1080, 1920}); // no handler anywhere above it: swallows the touch
  Tap({300, 100});
  EXPECT_TRUE(log.empty());
}

TEST_F(UIEvents, ClickNeedsPressAndReleaseOnTheSameElementAndUpGoesWhereThePressBegan) {
  SceneObject& ui = Canvas("ui");
  Record(Element("field", ui, {0, 0}, {500, 500}));
  Record(Element("button", ui, {600, 0}, {200, 200}));

  Press({100, 100});
  EXPECT_EQ(log, (Lines{"field:down"}));
  Release({700, 100}); // over the button: the field's press ends, nobody clicks
  EXPECT_EQ(log, (Lines{"field:down", "field:up"}));

  log.clear();
  Press({100, 100});
  engine().GetInput().QueueMove(ToScreen({200, 300})); // moving within the field keeps the click
  RunFrames(3);
  Release({200, 300});
  EXPECT_EQ(log, (Lines{"field:down", "field:up", "field:click"}));
}

TEST_F(UIEvents, ANonInteractableButtonTakesTheTouchButRunsNothing) {
  SceneObject& ui = Canvas("ui");
  Record(Element("field", ui, {0, 0}, {1080, 1920}));
  SceneObject& panel = Element("panel", ui, {0, 0}, {400, 400});
  Button& button = Element("button", panel, {0, 0}, {400, 200}).AddComponent<Button>();
  int clicks = 0;
  button.AddClickListener(this, [&] { ++clicks; });

  Tap({100, 100});
  EXPECT_EQ(clicks, 1);
  button.SetInteractable(false);
  Tap({100, 100});
  CanvasGroup& group = panel.AddComponent<CanvasGroup>();
  button.SetInteractable(true);
  group.SetInteractable(false);
  Tap({100, 100});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.empty()) << "the field beneath the button is never touched";
}

TEST_F(UIEvents, HiddenAndNonBlockingElementsLetTouchesThrough) {
  struct Case {
    const char* name;
    std::function<void(SceneObject& cover)> set;
    const char* touched;
  };
  const Case cases[] = {
      {"visible", [](SceneObject&) {}, "cover"},
      {"inactive", [](SceneObject& c) { c.SetActive(false); }, "field"},
      {"image disabled", [](SceneObject& c) { c.GetComponent<Image>()->SetEnabled(false); }, "field"},
      {"not a raycast target", [](SceneObject& c) { c.GetComponent<Image>()->SetRaycastTarget(false); }, "field"},
      {"transparent but blocking", [](SceneObject& c) { c.AddComponent<CanvasGroup>().SetAlpha(0.0f); }, "cover"},
      {"group lets touches through",
       [](SceneObject& c) {
         CanvasGroup& g = c.AddComponent<CanvasGroup>();
         g.SetAlpha(0.0f);
         g.SetBlocksRaycasts(false);
       },
       "field"},
  };
  SceneObject& ui = Canvas("ui");
  Record(Element("field", ui, {0, 0}, {1080, 1920}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& cover = Element("cover", ui, {0, 0}, {500, 500});
    Record(cover);
    c.set(cover);
    log.clear();
    Press({100, 100});
    EXPECT_EQ(log, (Lines{std::string(c.touched) + ":down"}));
    Release({100, 100});
    world().DestroyImmediately(cover);
  }
}

TEST_F(UIEvents, ButtonListenersRunInTheOrderAdded) {
  SceneObject& ui = Canvas("ui");
  Button& button = Element("button", ui, {0, 0}, {200, 200}).AddComponent<Button>();
  struct Owner {
    Lines* log;
    void First() { log->push_back("first"); }
  } owner{&log};
  button.AddClickListener(&owner, &Owner::First);
  button.AddClickListener(this, [&] { log.push_back("second"); });
  button.AddClickListener(&owner, &Owner::First);

  Tap({100, 100});
  EXPECT_EQ(log, (Lines{"first", "second", "first"}));
  button.RemoveAllListeners();
  Tap({100, 100});
  EXPECT_EQ(log.size(), 3u);
}

// Presses and releases that arrive within one frame keep their order and their own positions.
TEST_F(UIEvents, ChangesWithinOneFrameKeepTheirOrderAndPlaces) {
  SceneObject& ui = Canvas("ui");
  Record(Element("left", ui, {0, 0}, {400, 400}));
  Record(Element("right", ui, {600, 0}, {400, 400}));
  Input& input = engine().GetInput();

  // Tap on the left, then a new touch on the right that is still held at the end of the frame.
  input.QueuePress(ToScreen({100, 100}));
  input.QueueRelease(ToScreen({100, 100}));
  input.QueuePress(ToScreen({700, 100}));
  RunFrames(1);
  EXPECT_EQ(log, (Lines{"left:down", "left:up", "left:click", "right:down"}));
  EXPECT_TRUE(input.PointerHeld());

  // The held touch ends and another begins on the left, in one frame.
  log.clear();
  input.QueueRelease(ToScreen({700, 100}));
  input.QueuePress(ToScreen({100, 100}));
  RunFrames(1);
  EXPECT_EQ(log, (Lines{"right:up", "right:click", "left:down"}));
  input.QueueRelease(ToScreen({100, 100}));
  RunFrames(1);
  EXPECT_EQ(log, (Lines{"right:up", "right:click", "left:down", "left:up", "left:click"}));
}

TEST_F(UIEvents, APressIsMappedThroughTheScaledScreen) {
  engine().SetScreenSize(1920, 1080); // landscape: the canvas is wider than the portrait reference
  SceneObject& ui = Canvas("ui");
  Record(Element("corner", ui, {0, 0}, {100, 100})); // at the screen's own top-left corner
  const float scale = 1080.0f / 1920.0f;
  engine().GetInput().QueuePress({50.0f * scale, 50.0f * scale});
  RunFrames(1);
  engine().GetInput().QueueRelease({400.0f, 10.0f}); // released beside it
  RunFrames(1);
  EXPECT_EQ(log, (Lines{"corner:down", "corner:up"}));
}

} // namespace
} // namespace vx
