#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/NameId.h"

namespace vx {
class Animator;
}

namespace voltrix {

class InputHandler;

// Feeds the robot's animator: the turn value every frame, a "Speed" that climbs in steps over the run (it
// never resets, not on death nor on continue), and the triggers for flight, death and running again.
// The end of the death fall calls EndFalling from the animation, which raises Falled.
class HeroAnimator final : public vx::Component {
public:
  static constexpr std::int32_t Speed = vx::NameId("Speed");
  static constexpr std::int32_t Turn = vx::NameId("Turn");
  static constexpr std::int32_t StartFly = vx::NameId("StartFly");
  static constexpr std::int32_t StopFly = vx::NameId("StopFly");
  static constexpr std::int32_t Die = vx::NameId("Die");
  static constexpr std::int32_t Run = vx::NameId("Run");

  void Configure(vx::ConfigReader& config) override;
  void OnFrame() override;

  // Called by the level loading state before the level's first frame.
  void Construct(InputHandler* inputHandler);
  void PlayStartFly();
  void PlayStopFly();
  void PlayDie();
  void PlayRun();
  // Called by the death animation when the fall is over.
  void EndFalling() { Falled.Raise(); }

  vx::Event<> Falled;

private:
  vx::Animator* _animator = nullptr;
  float _timeBetweenSpeedScaling = 0.0f; // seconds between two raises of the speed
  float _stepScalingSpeed = 0.0f;
  float _speed = 0.0f;                 // the value last sent as "Speed"
  float _maxSpeed = 0.0f;              // no raises and no "Speed" updates once the speed is above this
  float _elapsedTimeSpeed = 0.0f;      // seconds towards the next raise
  vx::Ref<InputHandler> _inputHandler; // on the level's input surface, another object of the scene
};

} // namespace voltrix
