#pragma once
// SettingsWindow: the lobby's settings: sound effects, music and vibration switches. Closing it in the
// lobby stores the settings and brings the lobby window (and its decorations) back; in every scene the
// close then stores the progress. The UI factory registers it as a progress writer.
//
// Template fields: those of WindowBase and of SettingsSwitches (required).

#include "game/services/progress/ISavedProgress.h"
#include "game/ui/widgets/SettingsSwitches.h"
#include "game/ui/windows/WindowBase.h"

namespace voltrix {

class ISoundService;
class IPersistentProgressService;

class SettingsWindow final : public WindowBase, public ISavedProgress {
public:
  void Configure(vx::ConfigReader& config) override;

  // Called by the UI factory right after the window is created.
  void Construct(IPersistentProgressService* progressService, ISoundService* soundService);

  void LoadProgress(PlayerProgress&) override {}
  // Copies the window's three choices into the record's settings.
  void UpdateProgress(PlayerProgress& progress) override;

protected:
  void Initialize() override;
  void SubscribeUpdates() override;

private:
  void OpenLobbyWindow();
  void SaveProgress();

  SettingsSwitches _switches;
};

} // namespace voltrix
