/*
 * Exercises particle effects loaded from templates: emission rate, particle budget, one-shot
 * playback, depth velocity and deactivation. Each test spawns an effect, changes its settings or
 * state or lets frames run, and reads back counts, positions or playing state. The expected
 * numbers follow from the effect's settings and a step of 1/60 s per frame, so a change to either
 * breaks them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/time/Time.h"
#include "support/AllocationCounter.h"
#include "support/EngineFixture.h"

namespace vx {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(__FILE__).parent_path() / "assets";

class Particles : public test::EngineFixture {
protected:
  Particles() : EngineFixture(EngineConfig{kAssets}) {}
  // The effect's root object must carry the ParticleSystem, because the component pointer is
  // dereferenced unchecked.
  ParticleSystem& Spawn(const char* effect) {
    return *engine().GetTemplates().Instantiate(std::string("Effects/") + effect).GetComponent<ParticleSystem>();
  }
};

TEST_F(Particles, EmissionFollowsTheRateOverTimeAndStandsStillWithTheClock) {
  ParticleSystem& stream = Spawn("Stream"); // 30 per second after a burst of 5, playing from its start
  EXPECT_EQ(stream.ParticleCount(), 5u);
  RunSeconds(2.0f);
  // 5 from the burst plus 30 * 2 s gives 65, with one particle of slack for rounding at the frame
  // edges.
  EXPECT_NEAR(static_cast<double>(stream.ParticleCount()), 65.0, 1.0);

  const std::size_t count = stream.ParticleCount();
  const glm::vec3 position = stream.Particles()[0].position;
  Time::SetScale(0.0f);
  RunFrames(60);
  EXPECT_EQ(stream.ParticleCount(), count);
  EXPECT_EQ(stream.Particles()[0].position, position);

  Time::SetScale(1.0f);
  stream.SetRateOverTime(0.0f); // the lighting effect's way of switching off
  RunSeconds(1.0f);
  // Equality also needs that no particle ages out, so lifetimes must outlast the scaled seconds
  // this test runs.
  EXPECT_EQ(stream.ParticleCount(), count);
  stream.SetRateOverTime(10.0f);
  RunSeconds(1.0f);
  EXPECT_NEAR(static_cast<double>(stream.ParticleCount()), static_cast<double>(count + 10), 1.0);
}

TEST_F(Particles, BudgetIsNeverExceededAndSimulatingAllocatesNothing) {
  ParticleSystem& capped = Spawn("Capped"); // asks for far more than its 10
  EXPECT_EQ(capped.ParticleCount(), 10u);
  std::size_t most = 0;
  for (int i = 0; i < 120; ++i) {
    RunFrames(1);
    most = std::max(most, capped.ParticleCount());
  }
  // Equality rather than an upper bound: the budget is reached as well as kept.
  EXPECT_EQ(most, 10u);

  if (!test::CountAllocations::Works()) GTEST_SKIP() << "another operator new replacement is linked in";
  // Counting starts here, after 120 frames of warm-up, and OnFrame is called directly so that the
  // rest of the engine's frame is not counted.
  test::CountAllocations count;
  for (int i = 0; i < 120; ++i)
    capped.OnFrame();
  EXPECT_EQ(count.Count(), 0u);
}

TEST_F(Particles, OneShotFlashBurstsOnPlayAndAgesOut) {
  ParticleSystem& flash = Spawn("Flash");
  EXPECT_FALSE(flash.IsAlive());
  flash.Play();
  EXPECT_EQ(flash.ParticleCount(), 12u);
  RunFrames(12); // its 0.2 s cycle ends: no more emission
  EXPECT_FALSE(flash.IsPlaying());
  EXPECT_EQ(flash.ParticleCount(), 12u);
  // 12 + 6 frames at 1/60 s make 0.3 s since Play, when the whole burst expires together.
  RunFrames(6); // 0.3 s lifetime
  EXPECT_EQ(flash.ParticleCount(), 0u);
  EXPECT_FALSE(flash.IsAlive());
  flash.Play(); // every pickup plays it again
  EXPECT_EQ(flash.ParticleCount(), 12u);
}

TEST_F(Particles, DepthMultiplierPushesParticlesAlongZ) {
  ParticleSystem& parallax = Spawn("Parallax");
  RunFrames(30);
  EXPECT_NEAR(parallax.Particles()[0].position.z, -2.5f, 1e-4f);
  // Half a second at -5 per second gave -2.5. With 5 less it moves at -10, adding -5 to reach
  // -7.5; the new speed applies from now on, not to the time already lived.
  parallax.SetVelocityOverLifetimeZMultiplier(parallax.VelocityOverLifetimeZMultiplier() - 5.0f);
  RunFrames(30);
  EXPECT_NEAR(parallax.Particles()[0].position.z, -7.5f, 1e-4f);
}

TEST_F(Particles, DeactivationClearsAndReactivationPlaysAgain) {
  ParticleSystem& stream = Spawn("Stream");
  RunFrames(30);
  RenderScene& scene = Engine::Current().RenderModel();
  stream.Owner().SetActive(false);
  EXPECT_EQ(stream.ParticleCount(), 0u);
  EXPECT_FALSE(stream.IsPlaying());
  EXPECT_TRUE(scene.ParticleSystems().empty());
  stream.Owner().SetActive(true);
  EXPECT_TRUE(stream.IsPlaying());
  // A fresh start: just the burst of 5, none of the particles from before.
  EXPECT_EQ(stream.ParticleCount(), 5u);
  EXPECT_EQ(scene.ParticleSystems().size(), 1u);
}

} // namespace
} // namespace vx
