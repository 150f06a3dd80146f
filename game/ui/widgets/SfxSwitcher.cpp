/*
 * Sets the switch's starting image from the stored sound effects flag.
 */
#include "game/ui/widgets/SfxSwitcher.h"

#include "engine/core/ComponentRegistry.h"
#include "game/services/progress/IPersistentProgressService.h"

namespace voltrix {

VX_REGISTER_COMPONENT(SfxSwitcher);

void SfxSwitcher::OnAwake() {
  // Fetches ProgressService, so it has to run before the flag is read.
  SettingsSwitcher::OnAwake();
  Switch(ProgressService->Progress()->WorldData.SettingsData.IsActiveSfx);
}

} // namespace voltrix
