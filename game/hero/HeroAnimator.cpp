/*
 * Sends the robot's turn and running speed to the animator each frame and passes flight, death and
 * run on as triggers. Configure supplies the figures and Construct the input source.
 */
#include "game/hero/HeroAnimator.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/render/AnimationEvents.h"
#include "engine/render/Animator.h"
#include "engine/time/Time.h"
#include "game/hero/InputHandler.h"

namespace voltrix {

VX_REGISTER_COMPONENT(HeroAnimator);
VX_ANIMATION_EVENT(HeroAnimator, EndFalling);

void HeroAnimator::Configure(vx::ConfigReader& config) {
  config.Reference("_animator", _animator);
  config.Field("_timeBetweenSpeedScaling", _timeBetweenSpeedScaling, vx::Positive);
  config.Field("_stepScalingSpeed", _stepScalingSpeed, vx::Positive);
  config.Field("_speed", _speed, vx::Positive);
  config.Field("_maxSpeed", _maxSpeed, vx::Positive);
}

void HeroAnimator::Construct(InputHandler* inputHandler) { _inputHandler = inputHandler; }

void HeroAnimator::OnFrame() {
  // Stands ahead of the early returns below, so turning still works once the speed has topped out;
  // without a handler no turn is sent.
  if (_inputHandler) _animator->SetFloat(Turn, _inputHandler->BlendValue());
  // The raise that takes the speed above the maximum is never sent: the animator keeps the last value.
  if (_speed > _maxSpeed) return;
  _animator->SetFloat(Speed, _speed);
  _elapsedTimeSpeed += vx::Time::Delta();
  if (_elapsedTimeSpeed < _timeBetweenSpeedScaling) return;
  _elapsedTimeSpeed = 0.0f;
  // Starting at 1 with a step of 0.5 and a maximum of 2, the animator gets 1, 1.5 and 2; the raise
  // to 2.5 then stops the updates.
  _speed += _stepScalingSpeed;
}

void HeroAnimator::PlayStartFly() { _animator->SetTrigger(StartFly); }
void HeroAnimator::PlayStopFly() { _animator->SetTrigger(StopFly); }
void HeroAnimator::PlayDie() { _animator->SetTrigger(Die); }
void HeroAnimator::PlayRun() { _animator->SetTrigger(Run); }

} // namespace voltrix
