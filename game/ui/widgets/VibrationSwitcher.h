#pragma once
// VibrationSwitcher: the vibration switch; shows the record's IsActiveVibration when created.

#include "game/ui/widgets/SettingsSwitcher.h"

namespace voltrix {

class VibrationSwitcher final : public SettingsSwitcher {
protected:
  void OnAwake() override;
};

} // namespace voltrix
