/*
 * Sets the switch's starting image from the stored music flag.
 */
#include "game/ui/widgets/MusicSwitcher.h"

#include "engine/core/ComponentRegistry.h"
#include "game/services/progress/IPersistentProgressService.h"

namespace voltrix {

VX_REGISTER_COMPONENT(MusicSwitcher);

void MusicSwitcher::OnAwake() {
  // Has to come first: it fetches the ProgressService read on the next line.
  SettingsSwitcher::OnAwake();
  Switch(ProgressService->Progress()->WorldData.SettingsData.IsActiveMusic);
}

} // namespace voltrix
