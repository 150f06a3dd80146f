/*
 * Sets the switch's starting image from the stored vibration flag.
 */
#include "game/ui/widgets/VibrationSwitcher.h"

#include "engine/core/ComponentRegistry.h"
#include "game/services/progress/IPersistentProgressService.h"

namespace voltrix {

VX_REGISTER_COMPONENT(VibrationSwitcher);

void VibrationSwitcher::OnAwake() {
  // The base call fills in ProgressService, which is null until then.
  SettingsSwitcher::OnAwake();
  Switch(ProgressService->Progress()->WorldData.SettingsData.IsActiveVibration);
}

} // namespace voltrix
