/*
 * Walks from the world through the bootstrapper's game to its state machine, and opens the pause
 * window only when each check on the way passes.
 */
#include "app/core/PauseOnFocusLoss.h"

#include "engine/core/World.h"
#include "game/flow/GameBootstrapper.h"
#include "game/flow/states/GameLoopState.h"
#include "game/services/AllServices.h"
#include "game/ui/services/IWindowService.h"

namespace voltrix::app {

void PauseOnFocusLoss(vx::World& world) {
  const auto* bootstrapper = world.FindComponent<GameBootstrapper>();
  if (bootstrapper == nullptr || bootstrapper->GetGame() == nullptr) return;
  const GameStateMachine& machine = *bootstrapper->GetGame()->StateMachine;
  // Compares addresses, so it asks whether the machine's own GameLoopState object is the active
  // one.
  if (machine.ActiveState() != &machine.GetState<GameLoopState>()) return;
  IWindowService* windows = AllServices::Container().Single<IWindowService>();
  if (windows == nullptr || windows->IsAnyWindowOpen()) return;
  windows->Open(WindowId::Pause);
}

} // namespace voltrix::app
