/*
 * Raises the particle system's z velocity multiplier by a configured step, on a repeating schedule
 * set up when the component is created.
 */
#include "game/road/ParallaxParticle.h"

#include "engine/core/Config.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/ParticleSystem.h"

namespace voltrix {

VX_REGISTER_COMPONENT(ParallaxParticle);

void ParallaxParticle::Configure(vx::ConfigReader& config) {
  config.Reference("_particle", _particle);
  config.Field("_delayBeforeScalingSpeed", _delayBeforeScalingSpeed, vx::NotNegative);
  config.Field("_timeBetweenScalingSpeed", _timeBetweenScalingSpeed, vx::Positive);
  config.Field("_stepScalingSpeed", _stepScalingSpeed);
}

void ParallaxParticle::OnCreated() {
  ScheduleRepeating([this] { ScalingSpeed(); }, _delayBeforeScalingSpeed, _timeBetweenScalingSpeed);
}

void ParallaxParticle::ScalingSpeed() {
  // Each raise builds on the current multiplier, so they add up: from 1 with a step of 0.5 it goes
  // to 1.5, then 2.
  _particle->SetVelocityOverLifetimeZMultiplier(_particle->VelocityOverLifetimeZMultiplier() + _stepScalingSpeed);
}

} // namespace voltrix
