#include "game/ui/windows/PauseWindow.h"

#include "engine/core/ComponentRegistry.h"

namespace voltrix {

VX_REGISTER_COMPONENT(PauseWindow);

void PauseWindow::Construct(GameStateMachine* gameStateMachine, ISoundService* soundService,
                            IPersistentProgressService* progressService) {
  _gameStateMachine = gameStateMachine;
  WindowBase::Construct(soundService, progressService);
}

} // namespace voltrix
