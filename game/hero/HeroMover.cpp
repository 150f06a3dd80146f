/*
 * Turns the steering input into one bounded sideways step per frame. A key or stick first writes
 * its target into the InputHandler, and the target is then read back from there, so finger and key
 * steering share one path to the hero's position.
 */
#include "game/hero/HeroMover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/hero/InputHandler.h"

namespace voltrix {

VX_REGISTER_COMPONENT(HeroMover);

void HeroMover::Configure(vx::ConfigReader& config) {
  config.Field("_speed", _speed, vx::Positive);
  config.Field("_limitX", _limitX, vx::Positive);
}

void HeroMover::Construct(InputHandler* inputHandler) { _inputHandler = inputHandler; }

void HeroMover::OnAfterFrame() {
  if (!_inputHandler) return;
  vx::Transform& transform = GetTransform();
  glm::vec3 position = transform.Position();
  const float maxStep = _speed * vx::Time::Delta();
  const float axis = vx::Engine::Current().GetInput().HorizontalAxis();
  if (axis != 0.0f) _inputHandler->SteerTo(std::clamp(position.x + axis * maxStep, -_limitX, _limitX));
  // The target stays where the last floor hit put it, so the hero completes its way after the finger lifts.
  const float targetX = std::clamp(_inputHandler->RaycastHitPosition().x, -_limitX, _limitX);
  const float gap = targetX - position.x;
  // A gap within one step lands exactly on the target, which prevents overshoot and jitter: with
  // maxStep 0.2, a gap of 0.15 is closed, while -0.5 moves x by -0.2.
  position.x = std::fabs(gap) <= maxStep ? targetX : position.x + std::copysign(maxStep, gap);
  transform.SetPosition(position);
}

} // namespace voltrix
