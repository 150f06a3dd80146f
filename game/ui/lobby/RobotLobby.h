#pragma once
// RobotLobby: the lobby robot's idle life. Every 6 seconds of game time it plays one of its three
// behaviours, chosen at random but never the one it played last (nor behaviour 0 first); what the
// behaviours look like belongs to the animator's controller.
//
// Template fields: "_animator": Animator (required; its controller has the int "IndexBehaviour" and the
// trigger "Behaviour").

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/Animator.h"
#include "engine/time/TimedTask.h"

namespace voltrix {

class RobotLobby final : public vx::Component {
public:
  static constexpr float SecondsBetweenBehaviours = 6.0f;
  static constexpr std::int32_t BehaviourCount = 3;

  void Configure(vx::ConfigReader& config) override;
  void OnStarted() override;

private:
  static constexpr std::int32_t IndexBehaviour = vx::Animator::StringToId("IndexBehaviour");
  static constexpr std::int32_t Behaviour = vx::Animator::StringToId("Behaviour");

  vx::TimedTask PlayBehaviours();

  vx::Animator* _animator = nullptr; // in the robot's own tree
  std::int32_t _nextIndex = 0;
  std::int32_t _lastIndex = 0;
};

} // namespace voltrix
