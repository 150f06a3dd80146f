#pragma once
// SfxSwitcher: the sound effects switch; shows the record's IsActiveSfx when created.

#include "game/ui/widgets/SettingsSwitcher.h"

namespace voltrix {

class SfxSwitcher final : public SettingsSwitcher {
protected:
  void OnAwake() override;
};

} // namespace voltrix
