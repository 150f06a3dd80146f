#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace voltrix {

// Sits on the level's full-screen input surface. Decides whether a touch grabbed the hero (only a touch
// that begins on the hero steers), finds the floor point under the finger (the steering target) and turns
// that point's sideways motion into a smoothed turn value for the animator.
class InputHandler final : public vx::Component, public vx::IPointerDownHandler, public vx::IPointerUpHandler {
public:
  void Configure(vx::ConfigReader& config) override;
  void OnCreated() override;
  void OnFrame() override;
  void OnPointerDown(const vx::PointerEvent&) override { _isPointerDown = true; }
  void OnPointerUp(const vx::PointerEvent&) override { _isPointerDown = false; }

  // Smoothed sideways velocity of the floor point, units per second.
  float BlendValue() const { return _blendValue; }
  // x and y of the last floor hit under a steering finger; (0, 0) before the first.
  glm::vec2 RaycastHitPosition() const { return _raycastHitPosition; }
  // A touch that began on the hero is held on the input surface: the finger steers.
  bool IsSteering() const { return _isPointerDown && _onPlayer; }
  // Keys and sticks steer without a finger: the target moves to `x`, and the turn follows it as it follows
  // a finger's floor point.
  void SteerTo(float x) {
    _currentHitInfoX = x;
    _raycastHitPosition.x = x;
    _steeredWithoutFinger = true;
  }
  // The player has steered on this surface: a finger is steering now, or keys or a stick have.
  bool HasSteered() const { return IsSteering() || _steeredWithoutFinger; }

private:
  static constexpr float RayLength = 100.0f;        // world units
  static constexpr float MaxTargetVelocity = 10.0f; // units per second, either way
  static constexpr float Smoothing = 2.5f;          // per second

  void TryGrabHero();
  void UpdateBlend();
  void FollowFinger();

  glm::vec2 _screenPosition{0.0f}; // pixels, while the pointer is held
  glm::vec2 _raycastHitPosition{0.0f};
  bool _isPointerDown = false; // a press on this surface is in progress
  bool _onPlayer = false;      // the current touch began on the hero
  bool _isCheck = true;        // the next press may be tested against the hero
  bool _steeredWithoutFinger = false;
  float _blendValue = 0.0f;
  float _previousHitInfoX = 0.0f;
  float _currentHitInfoX = 0.0f;
  float _targetVelocity = 0.0f; // latched at the start of a fade-in
  float _currentVelocity = 0.0f;
  float _elapsedTime = 0.0f; // seconds into the fade-in
  bool _isFadeIn = false;
  float _durationFadeIn = 0.2f; // seconds
  int _heroLayer = 0;
  int _floorLayer = 0;
};

} // namespace voltrix
