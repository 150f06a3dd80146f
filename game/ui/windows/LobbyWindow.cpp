/*
 * Fills the lobby panel with the stored best result and turns its three buttons into a level load
 * or a change of window. Construct has to come before the first frame, because Initialize and the
 * click handlers use the services it stores. The listeners added at start are dropped in CleanUp
 * when the window is destroyed. The two handlers that open another window also switch off the
 * decorations held by the UIRoot above this window and then remove it.
 */
#include "game/ui/windows/LobbyWindow.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/audio/ISoundService.h"
#include "game/common/Constants.h"
#include "game/flow/GameStateMachine.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/services/progress/IPersistentProgressService.h"
#include "game/ui/root/MenuVFX.h"
#include "game/ui/root/RobotMenuTexture.h"
#include "game/ui/root/UIRoot.h"
#include "game/ui/services/IWindowService.h"
#include "game/ui/widgets/NumberText.h"

namespace voltrix {

VX_REGISTER_COMPONENT(LobbyWindow);

void LobbyWindow::Configure(vx::ConfigReader& config) {
  WindowBase::Configure(config);
  config.Reference("_playButton", _playButton);
  config.Reference("_leaderboardButton", _leaderboardButton);
  config.Reference("_settingsButton", _settingsButton);
  config.Reference("_textBestResult", _textBestResult);
}

// Runs once at the window's first frame, so the label shows the record as it stood then and does
// not follow later changes.
void LobbyWindow::Initialize() {
  _textBestResult->SetText(NumberText(ProgressService->Progress()->WorldData.LootData.BestResult).View());
}

// Hides the base's two-argument Construct, hence the qualified call; without it SoundService and
// ProgressService would stay null.
void LobbyWindow::Construct(GameStateMachine* gameStateMachine, ISoundService* soundService,
                            IPersistentProgressService* progressService) {
  _gameStateMachine = gameStateMachine;
  WindowBase::Construct(soundService, progressService);
}

void LobbyWindow::SubscribeUpdates() {
  _playButton->AddClickListener(this, &LobbyWindow::EnterLoadLevel);
  _leaderboardButton->AddClickListener(this, &LobbyWindow::OpenLeaderboardWindow);
  _settingsButton->AddClickListener(this, &LobbyWindow::OpenSettingsWindow);
}

// Each removal repeats the object and method pair given in SubscribeUpdates, so a listener added
// there needs its counterpart here.
void LobbyWindow::CleanUp() {
  _playButton->RemoveClickListener(this, &LobbyWindow::EnterLoadLevel);
  _leaderboardButton->RemoveClickListener(this, &LobbyWindow::OpenLeaderboardWindow);
  _settingsButton->RemoveClickListener(this, &LobbyWindow::OpenSettingsWindow);
}

void LobbyWindow::EnterLoadLevel() {
  SoundService->PlaySound(SoundType::Buttons);
  _gameStateMachine->Enter<LoadLevelState, std::string>(Constants::SceneNames::Main);
}

void LobbyWindow::OpenLeaderboardWindow() {
  SoundService->PlaySound(SoundType::Buttons);
  WindowService->Open(WindowId::Leaderboard);
  DisableMenuDecorations();
  RemoveWindow();
}

void LobbyWindow::OpenSettingsWindow() {
  SoundService->PlaySound(SoundType::Buttons);
  WindowService->Open(WindowId::Settings);
  DisableMenuDecorations();
  RemoveWindow();
}

// Searches upwards from the window's own scene object; with no UIRoot above it, the decorations
// are left as they are.
void LobbyWindow::DisableMenuDecorations() {
  UIRoot* root = Owner().GetComponentInParent<UIRoot>();
  if (root == nullptr) return;
  root->RobotMenuTexture().Disable();
  root->MenuVFX().Disable();
}

} // namespace voltrix
