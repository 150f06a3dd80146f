/*
 * Switches the hero's particle effects on request and times the end of the lighting. Flames are
 * toggled through the active state of their owning objects, while the lighting is controlled by
 * its emission rate alone. PlayLighting sets a flag that OnFrame watches, counting the seconds
 * until it puts the rate back to zero.
 */
#include "game/hero/HeroVFX.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"

namespace voltrix {

VX_REGISTER_COMPONENT(HeroVFX);

void HeroVFX::Configure(vx::ConfigReader& config) {
  config.ReferenceList("_enginesPatricles", _enginesPatricles);
  config.Reference("_boosterParticle", _boosterParticle);
  config.Reference("_batteryParticle", _batteryParticle);
  config.Reference("_boostingBatteryTransform", _boostingBatteryTransform);
  config.Reference("_defaultBatteryTransform", _defaultBatteryTransform);
  config.ReferenceList("_lightingParticles", _lightingParticles);
  config.Field("_durationLighting", _durationLighting, vx::Positive);
  config.Reference("_hitBurst", _hitBurst);
}

// The reference must be set in the template, since it is dereferenced here without a check.
void HeroVFX::OnCreated() { _batteryParticleTransform = &_batteryParticle->GetTransform(); }

void HeroVFX::OnFrame() {
  if (!_isPlayingLighting) return;
  _elapsedTime += vx::Time::Delta();
  if (_elapsedTime <= _durationLighting) return;
  SetLightingRate(0.0f);
  _isPlayingLighting = false;
  _elapsedTime = 0.0f;
}

void HeroVFX::PlayBattery() { _batteryParticle->Play(); }

void HeroVFX::SetActiveBooster(bool value) { _boosterParticle->Owner().SetActive(value); }

void HeroVFX::SetActiveEngine(bool value) {
  for (vx::ParticleSystem* engine : _enginesPatricles)
    engine->Owner().SetActive(value);
}

void HeroVFX::PlayLighting() {
  // Every hit bursts, even one that comes while the lighting is still on.
  _hitBurst->Play();
  // The elapsed time is left alone: with a duration of 2 seconds, a second hit at 1.5 still ends
  // at about 2.
  _isPlayingLighting = true;
  SetLightingRate(LightingRate);
}

void HeroVFX::MoveBatteryUnder(vx::Transform& anchor) {
  _batteryParticleTransform->SetParent(&anchor);
  // Zeroed after the parent change, so the offset is measured from the new anchor and the effect
  // sits right on it.
  _batteryParticleTransform->SetLocalPosition(glm::vec3(0.0f));
}

void HeroVFX::SetLightingRate(float particlesPerSecond) {
  for (vx::ParticleSystem* lighting : _lightingParticles)
    lighting->SetRateOverTime(particlesPerSecond);
}

} // namespace voltrix
