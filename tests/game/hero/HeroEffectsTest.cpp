/*
 * Checks the hero's colour pulse, shadow scaling and trap lighting by tuning their speeds and
 * durations, then sampling the material, the transform and the particle rate at chosen moments.
 * The material is shared and outlives the hero, so a tint left behind would show on other robots.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/ParticleSystem.h"
#include "game/hero/HeroColorInfluencer.h"
#include "game/hero/HeroShadow.h"
#include "game/hero/HeroVFX.h"
#include "game/hero/HeroView.h"
#include "support/HeroFixture.h"

namespace voltrix {
namespace {

class HeroEffects : public test::HeroFixture {
protected:
  HeroEffects() : _robot(vx::Engine::Current().Materials().Load("Hero/Materials/Robot")), _normal(_robot->Color()) {}

  bool Tinted() const {
    // Compares the squared distance with 1e-8, a drift of 1e-4 in colour units, so float rounding
    // after a fade does not count as a tint.
    const glm::vec4 off = _robot->Color() - _normal;
    return glm::dot(off, off) > 1e-8f;
  }
  vx::Transform& ShadowHolder() const { return Hero().Owner().FindDescendant("Shadow")->GetTransform(); }
  HeroShadow& Shadow() const { return *Hero().Owner().GetComponent<HeroShadow>(); }
  HeroVFX& Vfx() const { return *Hero().Owner().GetComponent<HeroVFX>(); }

  std::shared_ptr<vx::Material> _robot;
  // Taken in the constructor, before a test starts a pulse, so it holds the untinted colour.
  glm::vec4 _normal;
};

// Three loops of 0.25 s in and 0.125 s out: 1.125 s in all, ending on the normal colours.
TEST_F(HeroEffects, APulsePlaysItsLoopsThenLeavesTheNormalColours) {
  Tune(Hero().ColorInfluencer(), {{"_numberOfLoops", 3}, {"_durationFadeIn", 0.25f}, {"_durationFadeOut", 0.125f}});
  Hero().ColorInfluencer().Pulse();
  // The loops start at 0, 0.375 and 0.75 s. The samples fall at 0.1 s in the first fade-in, 0.5 s
  // in the second, 1.0 s at the peak of the third, and 1.2 s, after the end at 1.125 s.
  RunSeconds(0.1f);
  EXPECT_TRUE(Tinted());
  RunSeconds(0.4f);
  EXPECT_TRUE(Tinted()) << "the second loop";
  RunSeconds(0.5f);
  EXPECT_TRUE(Tinted()) << "the third loop";
  RunSeconds(0.2f);
  EXPECT_FALSE(Tinted());
  // The fixture keeps just the main colour, so the normal dim colour is spelled out here as bytes
  // over 255: 0x5B is 91 / 255, about 0.357.
  const glm::vec4 dimOff = _robot->GetColor(HeroColorInfluencer::ColorDim) - glm::vec4(0x5B, 0x6C, 0x8F, 0xFF) / 255.0f;
  EXPECT_LT(glm::dot(dimOff, dimOff), 1e-8f) << "the shaded side too";
}

// The lobby robot wears the same material: a pulse cut short by leaving the run leaves it untinted.
TEST_F(HeroEffects, APulseCutShortByTheHerosEndLeavesTheNormalColours) {
  Hero().ColorInfluencer().Pulse();
  RunSeconds(0.1f);
  ASSERT_TRUE(Tinted());
  world().Destroy(Hero().Owner());
  RunFrames(1);
  EXPECT_FALSE(Tinted());
  const glm::vec4 dimOff = _robot->GetColor(HeroColorInfluencer::ColorDim) - glm::vec4(0x5B, 0x6C, 0x8F, 0xFF) / 255.0f;
  EXPECT_LT(glm::dot(dimOff, dimOff), 1e-8f) << "the shaded side too";
}

TEST_F(HeroEffects, TheShadowGrowsToItsMaximumShrinksToItsMinimumAndResumesFromWhereItStopped) {
  Tune(Shadow(), {{"_speedScaling", 2.0f}, {"_minValue", 1.0f}, {"_maxValue", 1.5f}});
  // The scale moves in whole frame steps of speed times frame time, so it can pass a bound by up
  // to this much.
  const float frameChange = 2.0f * kFrame;
  vx::TaskHandle task = Hero().StartTimedTask(Shadow().Increase());
  RunSeconds(1.0f);
  EXPECT_GE(ShadowHolder().LocalScale().x, 1.5f);
  EXPECT_LT(ShadowHolder().LocalScale().x, 1.5f + frameChange) << "at most one frame past the bound";
  EXPECT_EQ(ShadowHolder().LocalScale().y, 1.0f) << "only width and depth change";
  EXPECT_EQ(ShadowHolder().LocalScale().z, ShadowHolder().LocalScale().x);

  task = Hero().StartTimedTask(Shadow().Decrease());
  RunSeconds(0.1f);
  Hero().StopTimedTask(task);
  const float stopped = ShadowHolder().LocalScale().x;
  EXPECT_LT(stopped, 1.5f);
  RunSeconds(0.2f);
  EXPECT_EQ(ShadowHolder().LocalScale().x, stopped) << "a stopped task leaves the scale where it is";

  // A new booster during the shrinking grows it again from there.
  task = Hero().StartTimedTask(Shadow().Increase());
  // No frame has run since the start: StartTimedTask carries out the first step at once, so the
  // scale is already one frame's change larger.
  EXPECT_NEAR(ShadowHolder().LocalScale().x, stopped + frameChange, 1e-5f);
  Hero().StopTimedTask(task);
  Hero().StartTimedTask(Shadow().Decrease());
  RunSeconds(1.0f);
  EXPECT_LE(ShadowHolder().LocalScale().x, 1.0f);
  EXPECT_GT(ShadowHolder().LocalScale().x, 1.0f - frameChange);
}

TEST_F(HeroEffects, TheLightingRunsOnTheFirstCallsScheduleOnly) {
  Tune(Vfx(), {{"_durationLighting", 0.6f}});
  auto& arcs = *Hero().Owner().FindDescendant("LightingArcs")->GetComponent<vx::ParticleSystem>();
  Vfx().PlayLighting();
  RunSeconds(0.3f);
  Vfx().PlayLighting();
  EXPECT_EQ(arcs.RateOverTime(), 10.0f);
  // This makes 0.58 s since the first call, still inside the 0.6 s; the next 0.05 s passes it. Had
  // the second call restarted the timer, the arcs would have run until 0.9 s.
  RunSeconds(0.28f);
  EXPECT_EQ(arcs.RateOverTime(), 10.0f);
  RunSeconds(0.05f);
  EXPECT_EQ(arcs.RateOverTime(), 0.0f) << "a second trap zone does not lengthen it";
}

} // namespace
} // namespace voltrix
