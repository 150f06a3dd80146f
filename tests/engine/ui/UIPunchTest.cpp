#include <gtest/gtest.h>

#include "engine/ui/UIPunch.h"
#include "engine/ui/UITree.h"
#include "tests/engine/ui/UIFixture.h"

namespace vx {
namespace {

class UIPunchTest : public test::UIFixture {
protected:
  // The rect the UI walk gives `object` this frame.
  PixelRect Drawn(const SceneObject& object) {
    PixelRect found{};
    UITree::Walk(engine().Canvases(), [&](const UINode& node) {
      if (node.object == &object) found = node.rect;
      return true;
    });
    return found;
  }
};

// A pickup's pop: the element swells about its centre, its children with it, and is back to its exact
// size once the duration has passed.
TEST_F(UIPunchTest, SwellsAboutTheCentreAndSettlesBackExactly) {
  SceneObject& ui = Canvas("ui");
  SceneObject& bar = Element("bar", ui, {100, 100}, {200, 50});
  SceneObject& fill = world().CreateObject("fill", &bar.GetTransform());
  UIRect& fillRect = fill.AddComponent<UIRect>();
  fillRect.SetAnchors({0, 0}, {1, 1});
  fillRect.SetSize({0, 0});
  UIPunch& punch = bar.AddComponent<UIPunch>(); // peak 1.3 over 0.22 s
  RunFrames(1);

  const PixelRect rest = Drawn(bar);
  punch.Punch();
  RunSeconds(0.11f); // the middle of the pop
  const PixelRect peak = Drawn(bar);
  EXPECT_NEAR(peak.size.x, rest.size.x * 1.3f, rest.size.x * 0.02f);
  EXPECT_NEAR(peak.Center().x, rest.Center().x, 1e-3f);
  EXPECT_NEAR(peak.Center().y, rest.Center().y, 1e-3f);
  EXPECT_NEAR(Drawn(fill).size.x, peak.size.x, 1e-3f) << "children are laid out in the grown element";

  RunSeconds(0.2f);
  EXPECT_FALSE(punch.Running());
  EXPECT_EQ(Drawn(bar).size, rest.size);
  EXPECT_EQ(bar.GetTransform().LocalScale(), glm::vec3(1.0f));
}

} // namespace
} // namespace vx
