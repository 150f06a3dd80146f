#include "game/ui/windows/SettingsWindow.h"

#include "engine/core/ComponentRegistry.h"

namespace voltrix {

VX_REGISTER_COMPONENT(SettingsWindow);

void SettingsWindow::Construct(IPersistentProgressService* progressService, ISoundService* soundService) {
  WindowBase::Construct(soundService, progressService);
}

} // namespace voltrix
