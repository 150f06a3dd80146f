#pragma once

#include "engine/core/Component.h"

namespace vx {
class ParticleSystem;
}

namespace voltrix {

// The streaks that rush past the hero: their depth-axis speed rises on a schedule for the whole level, with
// no upper bound, so the world feels faster as the road speeds up. The schedule runs on scaled time and
// stands still while the game's clock is stopped.
class ParallaxParticle final : public vx::Component {
public:
  void Configure(vx::ConfigReader& config) override;
  void OnCreated() override;

private:
  void ScalingSpeed();

  vx::ParticleSystem* _particle = nullptr;
  float _delayBeforeScalingSpeed = 0.0f; // seconds before the first raise
  float _timeBetweenScalingSpeed = 0.0f; // seconds between raises
  float _stepScalingSpeed = 0.0f;        // added to the velocity-over-lifetime z multiplier per raise
};

} // namespace voltrix
