#include "game/ui/windows/LeaderboardWindow.h"

#include "engine/core/ComponentRegistry.h"

namespace voltrix {

VX_REGISTER_COMPONENT(LeaderboardWindow);

void LeaderboardWindow::Construct(IPersistentProgressService* progressService, ISoundService* soundService) {
  WindowBase::Construct(soundService, progressService);
}

} // namespace voltrix
