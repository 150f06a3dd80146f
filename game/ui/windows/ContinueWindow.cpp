#include "game/ui/windows/ContinueWindow.h"

#include "engine/core/ComponentRegistry.h"

namespace voltrix {

VX_REGISTER_COMPONENT(ContinueWindow);

void ContinueWindow::Construct(IAdsService* /*adsService*/, ISoundService* soundService,
                               IPersistentProgressService* progressService) {
  WindowBase::Construct(soundService, progressService);
}

} // namespace voltrix
