#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/road/EnvironmentVFX.h"
#include "game/road/ParallaxParticle.h"
#include "support/EngineFixture.h"

namespace voltrix {
namespace {

// The level's streaks: a depth multiplier of 10, raised by 1 every 5 s after the first 5 s.
class ParallaxParticleTest : public vx::test::EngineFixture {};

TEST_F(ParallaxParticleTest, TheDepthSpeedGrowsOnScheduleWithoutLimitAndHoldsWhileTimeStands) {
  vx::SceneObject& effects = engine().GetTemplates().Instantiate("Road/Environment/EnvironmentVFX");
  ASSERT_NE(effects.GetComponent<EnvironmentVFX>()->ParallaxParticle(), nullptr);
  const vx::ParticleSystem& particles = *effects.GetComponentInChildren<vx::ParticleSystem>();
  RunSeconds(4.9f);
  EXPECT_FLOAT_EQ(particles.VelocityOverLifetimeZMultiplier(), 10.0f);
  RunSeconds(0.35f); // 5.25 s: the first raise
  EXPECT_FLOAT_EQ(particles.VelocityOverLifetimeZMultiplier(), 11.0f);
  vx::Time::SetScale(0.0f);
  RunSeconds(10.0f);
  EXPECT_FLOAT_EQ(particles.VelocityOverLifetimeZMultiplier(), 11.0f);
  vx::Time::SetScale(1.0f);
  RunSeconds(300.0f); // 305.25 s of game time: raised at 5, 10, ..., 305 s
  EXPECT_FLOAT_EQ(particles.VelocityOverLifetimeZMultiplier(), 71.0f);
}

} // namespace
} // namespace voltrix
