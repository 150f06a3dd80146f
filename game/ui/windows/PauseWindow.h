#pragma once
// PauseWindow: stops the run while open. The three setting switches, back to the lobby, leaderboard and
// restart; the close button resumes the run. Every way out stores the settings first (the UI factory
// registers the window as a progress writer, so SaveSettings copies its choices into the record).
//
// Template fields: those of WindowBase, "_returnLobbyButton", "_leaderboardButton", "_restartButton"
// (Button), and those of SettingsSwitches; all required.

#include "game/services/progress/ISavedProgress.h"
#include "game/ui/widgets/SettingsSwitches.h"
#include "game/ui/windows/WindowBase.h"

namespace vx {
class Button;
}

namespace voltrix {

class GameStateMachine;
class ISoundService;
class IPersistentProgressService;

class PauseWindow final : public WindowBase, public ISavedProgress {
public:
  void Configure(vx::ConfigReader& config) override;

  // Called by the UI factory right after the window is created.
  void Construct(GameStateMachine* gameStateMachine, ISoundService* soundService,
                 IPersistentProgressService* progressService);

  void LoadProgress(PlayerProgress&) override {}
  // Copies the window's three choices into the record's settings.
  void UpdateProgress(PlayerProgress& progress) override;

protected:
  void OnAwake() override;
  void Initialize() override;
  void SubscribeUpdates() override;

private:
  void OpenLobby();
  void OpenLeaderboardWindow();
  void Restart();
  void OnClickedExitButton();

  vx::Button* _returnLobbyButton = nullptr; // in the window's tree
  vx::Button* _leaderboardButton = nullptr; // in the window's tree
  vx::Button* _restartButton = nullptr;     // in the window's tree
  SettingsSwitches _switches;
  GameStateMachine* _gameStateMachine = nullptr; // lives as long as the game
};

} // namespace voltrix
