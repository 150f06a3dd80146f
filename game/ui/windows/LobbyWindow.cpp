#include "game/ui/windows/LobbyWindow.h"

#include "engine/core/ComponentRegistry.h"

namespace voltrix {

VX_REGISTER_COMPONENT(LobbyWindow);

void LobbyWindow::Construct(GameStateMachine* gameStateMachine, ISoundService* soundService,
                            IPersistentProgressService* progressService) {
  _gameStateMachine = gameStateMachine;
  WindowBase::Construct(soundService, progressService);
}

} // namespace voltrix
