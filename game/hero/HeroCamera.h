#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace voltrix {

class HeroView;

// Sits on the level's camera and slides it sideways after the hero by a share of the hero's x, so a
// camera close enough to show the robot large still keeps it in view at both edges of the road. The
// floor under a still finger moves with the camera, which is what lets a short drag reach the curbs:
// a finger held over the robot keeps it there, wherever the road is. A trap zone's hit jolts the camera
// for a moment, fading out: the hit reads on the screen without a vibration motor or colour.
//
// Template fields: "_follow": share in [0, 1), "_shakeAmplitude": world units at the jolt's start (default
// 0.18), "_shakeDuration": seconds (default 0.3).
class HeroCamera final : public vx::Component {
public:
  void Configure(vx::ConfigReader& config) override;
  void OnStarted() override;
  void OnAfterFrame() override;
  void OnDestroyed() override;

  float Follow() const { return _follow; }
  // Starts the jolt again from full strength.
  void Shake() { _shakeLeft = _shakeDuration; }
  bool Shaking() const { return _shakeLeft > 0.0f; }

private:
  glm::vec2 ShakeOffset();

  float _follow = 0.0f; // share of the hero's x the camera takes, 0..1
  float _baseX = 0.0f;  // the camera's own x, set in the scene
  float _baseY = 0.0f;  // the camera's own y, set in the scene
  float _shakeAmplitude = 0.18f; // world units
  float _shakeDuration = 0.3f;   // seconds
  float _shakeLeft = 0.0f;       // seconds
  vx::Ref<HeroView> _hero; // created by the level's factory after the camera; found at the first frame it exists
};

} // namespace voltrix
