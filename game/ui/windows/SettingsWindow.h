#pragma once
// SettingsWindow: the lobby's settings: sound effects, music and vibration switches.

#include "game/services/progress/ISavedProgress.h"
#include "game/ui/windows/WindowBase.h"

namespace voltrix {

class ISoundService;
class IPersistentProgressService;

class SettingsWindow : public WindowBase, public ISavedProgress {
public:
  // Called by the UI factory right after the window is created.
  void Construct(IPersistentProgressService* progressService, ISoundService* soundService);

  // Registered as a progress writer by the UI factory: SaveSettings asks it for the settings it shows.
  void LoadProgress(PlayerProgress&) override {}
  void UpdateProgress(PlayerProgress&) override {}
};

} // namespace voltrix
