/*
 * Slows the run to the minimum time scale as the window is created and offers the ways out of it.
 * The setting choices are read from the progress record at start, are held by the switches while
 * the window is open, and go back into the record through UpdateProgress when a handler saves.
 * Leaving for the lobby, restarting or closing puts the time scale back to its maximum; going to
 * the leaderboard leaves it at the minimum.
 */
#include "game/ui/windows/PauseWindow.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/ui/Button.h"
#include "game/audio/ISoundService.h"
#include "game/common/Constants.h"
#include "game/flow/GameStateMachine.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/flow/states/LoadLobbyState.h"
#include "game/services/gameloop/IGameLoopService.h"
#include "game/services/progress/IPersistentProgressService.h"
#include "game/services/saveload/ISaveLoadService.h"
#include "game/ui/services/IWindowService.h"

namespace voltrix {

VX_REGISTER_COMPONENT(PauseWindow);

void PauseWindow::Configure(vx::ConfigReader& config) {
  WindowBase::Configure(config);
  config.Reference("_returnLobbyButton", _returnLobbyButton);
  config.Reference("_leaderboardButton", _leaderboardButton);
  config.Reference("_restartButton", _restartButton);
  _switches.Configure(config);
}

void PauseWindow::Construct(GameStateMachine* gameStateMachine, ISoundService* soundService,
                            IPersistentProgressService* progressService) {
  _gameStateMachine = gameStateMachine;
  WindowBase::Construct(soundService, progressService);
}

void PauseWindow::UpdateProgress(PlayerProgress& progress) { _switches.WriteTo(progress.WorldData.SettingsData); }

void PauseWindow::OnAwake() {
  // Has to come first: the base fetches GameLoopService from the container, and the next line
  // would otherwise go through a null pointer.
  WindowBase::OnAwake();
  GameLoopService->SetMinTimeScale();
}

// Runs before SubscribeUpdates, so the switches take the stored values before they are subscribed.
void PauseWindow::Initialize() { _switches.ReadFrom(ProgressService->Progress()->WorldData.SettingsData); }

void PauseWindow::SubscribeUpdates() {
  _switches.Subscribe(SoundService);
  _returnLobbyButton->AddClickListener(this, &PauseWindow::OpenLobby);
  _leaderboardButton->AddClickListener(this, &PauseWindow::OpenLeaderboardWindow);
  _restartButton->AddClickListener(this, &PauseWindow::Restart);
  // The base has already bound this button to RemoveWindow, so one click both removes the window
  // and runs this handler; the handler itself need not ask for removal.
  CloseButton().AddClickListener(this, &PauseWindow::OnClickedExitButton);
}

void PauseWindow::OpenLobby() {
  SoundService->PlaySound(SoundType::Buttons);
  SaveLoadService->SaveSettings();
  _gameStateMachine->Enter<LoadLobbyState, std::string>(Constants::SceneNames::Lobby);
  _switches.Unsubscribe();
  GameLoopService->SetMaxTimeScale();
}

// The game stays stopped while the leaderboard is shown; its close brings a new pause window.
void PauseWindow::OpenLeaderboardWindow() {
  SoundService->PlaySound(SoundType::Buttons);
  SaveLoadService->SaveSettings();
  WindowService->Open(WindowId::Leaderboard);
  _switches.Unsubscribe();
  // Takes effect only at the end of the frame, so the window is still whole while this click is
  // handled.
  RemoveWindow();
}

void PauseWindow::Restart() {
  SoundService->PlaySound(SoundType::Buttons);
  SaveLoadService->SaveSettings();
  GameLoopService->SetMaxTimeScale();
  _gameStateMachine->Enter<LoadLevelState, std::string>(Constants::SceneNames::Main);
}

void PauseWindow::OnClickedExitButton() {
  SoundService->PlaySound(SoundType::Buttons);
  SaveLoadService->SaveSettings();
  _switches.Unsubscribe();
  GameLoopService->SetMaxTimeScale();
}

} // namespace voltrix
