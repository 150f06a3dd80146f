/*
 * Runs one endless timed task that waits, draws a behaviour index and hands it to the animator.
 */
#include "game/ui/lobby/RobotLobby.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/platform/Random.h"

namespace voltrix {

VX_REGISTER_COMPONENT(RobotLobby);

void RobotLobby::Configure(vx::ConfigReader& config) { config.Reference("_animator", _animator); }

void RobotLobby::OnStarted() { StartTimedTask(PlayBehaviours()); }

// Runs for as long as the robot does.
vx::TimedTask RobotLobby::PlayBehaviours() {
  for (;;) {
    co_await vx::WaitSeconds{SecondsBetweenBehaviours};
    // Draws again until the index differs from the last one, which needs at least two behaviours
    // to end.
    do {
      _nextIndex = vx::Random::Range(0, BehaviourCount);
    } while (_nextIndex == _lastIndex);
    // The index goes in before the trigger, so the transition it starts sees the new value.
    _animator->SetInteger(IndexBehaviour, _nextIndex);
    _animator->SetTrigger(Behaviour);
    _lastIndex = _nextIndex;
  }
}

} // namespace voltrix
