// What the HUD and the camera tell a player in a run, beyond the numbers: the low-energy warning, the
// boost's time left and a trap hit's flash, jolt and sparks.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/hero/HeroCamera.h"
#include "game/hero/HeroCollisionHandler.h"
#include "game/ui/hud/EnergyBar.h"
#include "game/ui/hud/HitFlash.h"
#include "game/ui/hud/Hud.h"
#include "tests/game/ui/windows/WindowFlowFixture.h"

namespace voltrix {
namespace {

class HudFeedback : public test::WindowFlow {
protected:
  void SetUp() override {
    PlayFromTheLobby();
    RunFrames(1);
    Hero().Energy().StopReducing(); // the test sets the energy itself
  }
  vx::SceneObject& HudPart(const char* name) { return *Loop().Hud()->Owner().FindDescendant(name); }
  std::size_t Warnings() { return static_cast<std::size_t>(std::ranges::count(TraceOf("sound"), "LowEnergy")); }
  bool BarIsLow() { return HudPart("ImageFiller").GetComponent<EnergyBar>()->IsLow(); }
  void HitTrap() { Hero().Owner().GetComponent<HeroCollisionHandler>()->TrapZoneEnter.Raise(5, 0.5f, 0.1f); }
};

// Energy steps (of a 300 maximum, the line at 75): the warning sounds once as the bar crosses into the low
// band, not again for pickups and drains around the line, again after the bar was well clear of it; a
// step straight to 0 is a death and gets none.
TEST_F(HudFeedback, TheLowEnergyWarningSoundsOncePerCrossing) {
  const struct {
    float energy;
    bool low;
    std::size_t warnings;
  } steps[] = {{100, false, 0}, {76, false, 0}, {74, true, 1},  {60, true, 1}, {84, true, 1},
               {74, true, 1},   {95, false, 1}, {70, true, 2},  {80, true, 2}, {200, false, 2},
               {0, false, 2}};
  ParameterFloat& energy = Hero().Energy().EnergyParameter();
  for (const auto& step : steps) {
    SCOPED_TRACE(step.energy);
    energy.Set(step.energy);
    RunFrames(1);
    EXPECT_EQ(BarIsLow(), step.low);
    EXPECT_EQ(Warnings(), step.warnings);
  }
}

TEST_F(HudFeedback, TheLowBarChangesColourAndPulses) {
  const vx::Image& fill = *HudPart("ImageFiller").GetComponent<vx::Image>();
  const glm::vec4 normal = fill.Color();
  Hero().Energy().EnergyParameter().Set(30.0f);
  glm::vec3 brightest{0.0f}, dimmest{1.0f};
  for (int frame = 0; frame < 40; ++frame) { // more than one beat
    RunFrames(1);
    EXPECT_NE(fill.Color(), normal);
    brightest = glm::max(brightest, glm::vec3(fill.Color()));
    dimmest = glm::min(dimmest, glm::vec3(fill.Color()));
  }
  EXPECT_GT(brightest.r - dimmest.r, 0.3f) << "it pulses";
  Hero().Energy().EnergyParameter().Set(150.0f);
  EXPECT_EQ(fill.Color(), normal) << "back to its own colour";
}

TEST_F(HudFeedback, TheBoostsTimeLeftShowsWhileItLasts) {
  vx::SceneObject& panel = *HudPart("BoostTimer").FindDescendant("Panel");
  RunFrames(1);
  EXPECT_FALSE(panel.ActiveInHierarchy());
  Hero().Energy().StartBoosting();
  Hero().Energy().StartReducing(); // the boost's clock runs with the drain
  RunSeconds(1.05f); // of a 6 s boost; the label rounds up to the tenth
  EXPECT_TRUE(panel.ActiveInHierarchy());
  EXPECT_EQ(panel.FindDescendant("Seconds")->GetComponent<vx::TextLabel>()->Text(), "5.0");
  EXPECT_NEAR(panel.FindDescendant("Filler")->GetComponent<vx::Image>()->FillFraction(), 5.0f / 6.0f, 0.02f);
  RunSeconds(5.2f);
  EXPECT_FALSE(Hero().Energy().IsBoosting());
  EXPECT_FALSE(panel.ActiveInHierarchy());
}

// A hit flashes the edges, jolts the camera and bursts large sparks; all three end on their own, and the
// camera comes back to where it follows the hero.
TEST_F(HudFeedback, ATrapHitFlashesJoltsAndSparks) {
  const HitFlash& flash = *Loop().Hud()->Owner().GetComponentInChildren<HitFlash>();
  HeroCamera& camera = *world().FindComponent<HeroCamera>();
  const vx::ParticleSystem& burst = *Hero().Owner().FindDescendant("HitBurst")->GetComponent<vx::ParticleSystem>();
  const glm::vec3 rest = camera.GetTransform().Position();
  EXPECT_EQ(flash.Opacity(), 0.0f);

  HitTrap();
  EXPECT_GT(flash.Opacity(), 0.8f);
  RunFrames(2);
  EXPECT_GT(glm::length(camera.GetTransform().Position() - rest), 0.01f) << "the camera jolts";
  EXPECT_GT(burst.ParticleCount(), 10u);
  EXPECT_GE(burst.Particles()[0].startSize, 0.5f) << "sparks big enough to see on a small phone";
  RunSeconds(0.5f);
  EXPECT_EQ(flash.Opacity(), 0.0f);
  EXPECT_FALSE(camera.Shaking());
  EXPECT_NEAR(camera.GetTransform().Position().y, rest.y, 1e-4f);
}

} // namespace
} // namespace voltrix
