#include "game/flow/states/LoadProgressState.h"

#include <string>

#include "game/common/Constants.h"
#include "game/flow/GameStateMachine.h"
#include "game/flow/states/LoadLobbyState.h"
#include "game/services/progress/IPersistentProgressService.h"
#include "game/services/progress/PlayerProgress.h"
#include "game/services/saveload/ISaveLoadService.h"

namespace voltrix {

void LoadProgressState::Enter() {
  LoadProgressOrInitNew();
  _gameStateMachine.Enter<LoadLobbyState, std::string>(Constants::SceneNames::Lobby);
}

void LoadProgressState::LoadProgressOrInitNew() {
  std::shared_ptr<PlayerProgress> progress = _saveLoadService->LoadProgress();
  if (!progress) progress = NewProgress();
  TakeNewestSettings(*progress);
  _progressService->SetProgress(std::move(progress));
}

// Only SaveSettings changes the three settings flags (the pause window stores nothing else), so a readable
// "Settings" record holds their newest copy; "Progress" may be older.
void LoadProgressState::TakeNewestSettings(PlayerProgress& progress) {
  if (std::shared_ptr<PlayerProgress> settings = _saveLoadService->LoadSettings())
    progress.WorldData.SettingsData = settings->WorldData.SettingsData;
}

std::shared_ptr<PlayerProgress> LoadProgressState::NewProgress() {
  auto progress = std::make_shared<PlayerProgress>();
  progress->HeroStats.CurrentEnergy = 100;
  progress->HeroStats.MaxEnergy = 300;
  return progress;
}

} // namespace voltrix
