#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace vx {
class ParticleSystem;
class Transform;
} // namespace vx

namespace voltrix {

// The robot's particle effects: engine and booster flames during a boost, a flash on every collected item
// (moved between two anchors), and the lighting effect after a trap zone with a burst of large sparks at
// the hit ("_hitBurst", a one-shot particle system), big enough to see on a small phone. The template keeps the flames
// hidden and the lighting systems running at an emission rate of 0: this only shows, hides, plays the
// flash and changes the lighting's rate.
class HeroVFX final : public vx::Component {
public:
  void Configure(vx::ConfigReader& config) override;
  void OnCreated() override;
  void OnFrame() override;

  void PlayBattery();
  void SetBoostingBatteryPosition() { MoveBatteryUnder(*_boostingBatteryTransform); }
  void SetDefaultBatteryPosition() { MoveBatteryUnder(*_defaultBatteryTransform); }
  void SetActiveBooster(bool value);
  void SetActiveEngine(bool value);
  // Bursts the hit's sparks and turns the lighting on for _durationLighting seconds; while on, a new call
  // does not lengthen it.
  void PlayLighting();

private:
  static constexpr float LightingRate = 10.0f; // particles per second while the lighting is on

  void MoveBatteryUnder(vx::Transform& anchor);
  void SetLightingRate(float particlesPerSecond);

  std::vector<vx::ParticleSystem*> _enginesPatricles;
  vx::ParticleSystem* _boosterParticle = nullptr;
  vx::ParticleSystem* _batteryParticle = nullptr;
  vx::Transform* _boostingBatteryTransform = nullptr;
  vx::Transform* _defaultBatteryTransform = nullptr;
  std::vector<vx::ParticleSystem*> _lightingParticles;
  float _durationLighting = 0.0f; // seconds
  bool _isPlayingLighting = false;
  float _elapsedTime = 0.0f; // seconds since the lighting began
  vx::Transform* _batteryParticleTransform = nullptr;
  vx::ParticleSystem* _hitBurst = nullptr;
};

} // namespace voltrix
