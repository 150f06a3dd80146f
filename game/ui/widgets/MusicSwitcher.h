#pragma once
// MusicSwitcher: the music switch; shows the record's IsActiveMusic when created.

#include "game/ui/widgets/SettingsSwitcher.h"

namespace voltrix {

class MusicSwitcher final : public SettingsSwitcher {
protected:
  void OnAwake() override;
};

} // namespace voltrix
