#include "game/ui/windows/FailWindow.h"

#include "engine/core/ComponentRegistry.h"

namespace voltrix {

VX_REGISTER_COMPONENT(FailWindow);

void FailWindow::Construct(GameStateMachine* gameStateMachine, ISoundService* soundService, IAdsService* /*adsService*/,
                           IPersistentProgressService* progressService) {
  _gameStateMachine = gameStateMachine;
  WindowBase::Construct(soundService, progressService);
}

} // namespace voltrix
