#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/ReferenceScreen.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIRect.h"
#include "game/common/Constants.h"
#include "game/hero/HeroAnimator.h"
#include "game/hero/HeroMover.h"
#include "game/hero/HeroView.h"
#include "game/hero/InputHandler.h"
#include "support/HeroFixture.h"

namespace voltrix {
namespace {

// The level around the hero: a camera behind and above it, the floor, and the full-screen input surface.
class Steering : public test::HeroFixture {
protected:
  Steering() {
    vx::SceneObject& cameraObject = world().CreateObject("MainCamera");
    cameraObject.GetTransform().SetPosition({0.0f, 5.0f, -7.0f});
    cameraObject.GetTransform().SetLocalEulerAngles({25.0f, 0.0f, 0.0f});
    _camera = &cameraObject.AddComponent<vx::Camera>();

    vx::SceneObject& floor = world().CreateObject("Floor");
    floor.SetLayer(vx::Layers::IndexOf(Constants::Layers::Floor));
    auto& floorBox = floor.AddComponent<vx::BoxCollider>();
    floorBox.SetCenter({0.0f, -0.5f, 40.0f});
    floorBox.SetSize({60.0f, 1.0f, 120.0f});

    _canvas = &world().CreateObject("UIRoot");
    _canvas->AddComponent<vx::UICanvas>();
    vx::SceneObject& surface = world().CreateObject("InputField", &_canvas->GetTransform());
    auto& rect = surface.AddComponent<vx::UIRect>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSize({0.0f, 0.0f});
    surface.AddComponent<vx::Image>().SetColor(glm::vec4(0.0f));
    _input = &surface.AddComponent<InputHandler>();

    Hero().Mover().Construct(_input);
    Hero().Animator().Construct(_input);
    RunFrames(1);
  }

  // Where a world point shows on the screen, in pixels.
  glm::vec2 ScreenOf(glm::vec3 world) const { return glm::vec2(_camera->WorldToScreenPoint(world)); }
  glm::vec2 OnHero() const { return ScreenOf(Hero().GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f)); }
  glm::vec2 OnFloor(float x) const { return ScreenOf({x, 0.0f, 2.0f}); }
  float HeroX() const { return Hero().GetTransform().Position().x; }

  // Drags the held pointer to `to` in a few frames.
  void DragTo(glm::vec2 to) {
    engine().GetInput().QueueMove(to);
    RunFrames(2);
  }

  // A button over the hero: the input surface never hears of presses there.
  void CoverHeroWithAButton() {
    vx::SceneObject& button = world().CreateObject("Button", &_canvas->GetTransform());
    auto& rect = button.AddComponent<vx::UIRect>();
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetSize({300.0f, 300.0f});
    rect.SetPosition(vx::ReferenceScreen::Of(engine()).ToReference(OnHero()));
    button.AddComponent<vx::Image>();
  }

  vx::Camera* _camera = nullptr;
  vx::SceneObject* _canvas = nullptr;
  InputHandler* _input = nullptr;
};

// A touch beside the hero ends and a new one begins on the hero within one frame: the new touch grabs it.
TEST_F(Steering, ATouchEndedAndANewOneBegunInOneFrameSteersFromTheNewOne) {
  engine().GetInput().QueuePress(OnFloor(-3.0f));
  RunFrames(1);
  engine().GetInput().QueueRelease(OnFloor(-3.0f));
  engine().GetInput().QueuePress(OnHero());
  RunFrames(1);
  DragTo(OnFloor(3.0f));
  RunSeconds(1.0f);
  EXPECT_NEAR(HeroX(), 3.0f, 1e-3f);
}

TEST_F(Steering, ATouchThatStartsOnTheHeroSteersUntilReleaseAndTheHeroArrives) {
  const glm::vec3 start = Hero().GetTransform().Position();
  engine().GetInput().QueuePress(OnHero());
  RunFrames(1);
  DragTo(OnFloor(3.0f));
  engine().GetInput().QueueRelease();
  RunFrames(1);
  EXPECT_LT(HeroX(), 3.0f) << "on its way at its own speed";

  RunSeconds(1.0f);
  EXPECT_NEAR(HeroX(), 3.0f, 1e-3f) << "it completes its way to the last target after the finger lifts";
  EXPECT_EQ(Hero().GetTransform().Position().y, start.y);
  EXPECT_EQ(Hero().GetTransform().Position().z, start.z);

  // Dragging again without a new press on the hero does not steer.
  engine().GetInput().QueuePress(OnFloor(-3.0f));
  RunFrames(1);
  DragTo(OnFloor(-1.0f));
  RunSeconds(0.5f);
  EXPECT_NEAR(HeroX(), 3.0f, 1e-3f);
}

struct MissedGrab {
  const char* name;
  bool buttonOverHero;
  friend void PrintTo(const MissedGrab& c, std::ostream* out) { *out << c.name; }
};

class NoGrab : public Steering, public ::testing::WithParamInterface<MissedGrab> {};

TEST_P(NoGrab, NeverSteers) {
  if (GetParam().buttonOverHero) {
    CoverHeroWithAButton();
    engine().GetInput().QueuePress(OnHero()); // the "Hero" ray hits, but the surface was not pressed
  } else {
    engine().GetInput().QueuePress(OnFloor(-6.0f)); // beside the hero's touch area, then dragged across it
  }
  RunFrames(1);
  DragTo(OnHero());
  DragTo(OnFloor(3.0f));
  RunSeconds(0.5f);
  EXPECT_EQ(HeroX(), 0.0f);
  EXPECT_EQ(_input->RaycastHitPosition(), glm::vec2(0.0f));
}

INSTANTIATE_TEST_SUITE_P(Cases, NoGrab,
                         ::testing::Values(MissedGrab{"PressBesideTheHero", false},
                                           MissedGrab{"PressOnAButtonOverTheHero", true}),
                         [](const auto& test) { return std::string(test.param.name); });

class TurnLatch : public Steering, public ::testing::WithParamInterface<float> {};

// A floor point that moves 2 units in one 1/60 s frame is 120 units per second: the fade-in aims at the
// clamped 10, then the turn eases back towards 0 while the finger stays still.
TEST_P(TurnLatch, ClampsTheTargetVelocityToTen) {
  const float move = GetParam();
  engine().GetInput().QueuePress(OnHero());
  RunFrames(1);
  DragTo(OnFloor(0.0f));
  RunSeconds(0.5f); // any fade-in of the grab has ended

  engine().GetInput().QueueMove(OnFloor(move));
  RunFrames(1); // the floor hit moves now; the turn sees it one frame late
  const float before = _input->BlendValue();
  RunFrames(1);
  const float aim = move > 0.0f ? 10.0f : -10.0f;
  EXPECT_NEAR(_input->BlendValue(), before + (aim - before) * (kFrame * 2.5f), 1e-4f);

  RunFrames(11); // the rest of the 0.2 s fade-in
  const float peak = _input->BlendValue();
  EXPECT_GT(peak * aim, 0.0f);
  RunSeconds(1.0f);
  EXPECT_LT(std::abs(_input->BlendValue()), std::abs(peak) / 4.0f) << "eases back once the fade-in is over";
}

INSTANTIATE_TEST_SUITE_P(BothWays, TurnLatch, ::testing::Values(2.0f, -2.0f));

} // namespace
} // namespace voltrix
