#include "game/hero/InputHandler.h"

#include <algorithm>
#include <optional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/common/Constants.h"

namespace voltrix {

VX_REGISTER_COMPONENT(InputHandler);

namespace {

// The nearest point on `layer` under a screen point, seen from the main camera.
std::optional<glm::vec3> PointUnder(glm::vec2 screenPosition, float maxDistance, int layer) {
  const vx::Camera* camera = vx::Camera::Main();
  if (camera == nullptr) return std::nullopt;
  const auto hit =
      vx::Engine::Current().GetPhysics().Raycast(camera->ScreenPointToRay(screenPosition), maxDistance, layer);
  if (!hit) return std::nullopt;
  return hit->point;
}

} // namespace

void InputHandler::Configure(vx::ConfigReader& config) {
  config.Field("_durationFadeIn", _durationFadeIn, vx::Positive);
}

void InputHandler::OnCreated() {
  _heroLayer = vx::Layers::IndexOf(Constants::Layers::Hero);
  _floorLayer = vx::Layers::IndexOf(Constants::Layers::Floor);
}

void InputHandler::OnFrame() {
  const vx::Input& input = vx::Engine::Current().GetInput();
  for (const vx::PointerChange& change : input.PointerChangesThisFrame()) {
    if (change.kind == vx::PointerChange::Kind::Release) {
      _onPlayer = false;
      _isCheck = true;
      continue;
    }
    // A press while still pressed (its release was missed) skips the rest of this frame's work.
    if (!_isCheck) return;
    _screenPosition = change.position;
    TryGrabHero();
  }
  if (input.PointerHeld()) _screenPosition = input.PointerPosition();
  UpdateBlend();
  if (_isPointerDown && _onPlayer) FollowFinger();
}

void InputHandler::TryGrabHero() {
  // Only the frame of the press tests the hero: a touch that starts beside it never steers.
  _isCheck = false;
  if (PointUnder(_screenPosition, RayLength, _heroLayer)) _onPlayer = true;
}

void InputHandler::UpdateBlend() {
  const float delta = vx::Time::Delta();
  if (_currentHitInfoX != _previousHitInfoX && !_isFadeIn) {
    // Latched for the whole fade-in: later moves of the finger do not change it.
    _targetVelocity = std::clamp((_currentHitInfoX - _previousHitInfoX) / delta, -MaxTargetVelocity, MaxTargetVelocity);
    _isFadeIn = true;
  }
  float aim = 0.0f;
  if (_isFadeIn) {
    _elapsedTime += delta;
    if (_elapsedTime > _durationFadeIn) {
      _isFadeIn = false;
      _elapsedTime = 0.0f;
    } else {
      aim = _targetVelocity;
    }
  }
  _currentVelocity += (aim - _currentVelocity) * std::clamp(delta * Smoothing, 0.0f, 1.0f);
  _blendValue = _currentVelocity;
  // The floor hit of this frame (written next) is compared in the next frame: the turn follows one frame late.
  _previousHitInfoX = _currentHitInfoX;
}

void InputHandler::FollowFinger() {
  const auto point = PointUnder(_screenPosition, RayLength, _floorLayer);
  if (!point) return;
  _currentHitInfoX = point->x;
  _raycastHitPosition = glm::vec2(point->x, point->y);
}

} // namespace voltrix
