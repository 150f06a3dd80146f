#include "game/ui/windows/FailWindow.h"

#include <cstdint>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/audio/ISoundService.h"
#include "game/common/Constants.h"
#include "game/flow/GameStateMachine.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/flow/states/LoadLobbyState.h"
#include "game/services/gameloop/IGameLoopService.h"
#include "game/services/progress/IPersistentProgressService.h"
#include "game/ui/services/IWindowService.h"
#include "game/ui/widgets/NumberText.h"
#include "game/ui/widgets/RewardedAdItem.h"

namespace voltrix {

namespace {

// Doubling wraps around in 32 bits, as the result's integer type does; it never overflows into undefined
// behaviour on a huge result.
std::int32_t Doubled(std::int32_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) * 2u); }

} // namespace

VX_REGISTER_COMPONENT(FailWindow);

void FailWindow::Configure(vx::ConfigReader& config) {
  WindowBase::Configure(config);
  config.RequiredReference("_returnLobbyButton", _returnLobbyButton);
  config.RequiredReference("_leaderboardButton", _leaderboardButton);
  config.RequiredReference("_restartButton", _restartButton);
  config.RequiredReference("_textNumberOfPoints", _textNumberOfPoints);
  config.RequiredReference("_textBestNumberOfPoints", _textBestNumberOfPoints);
  config.RequiredReference("_adItem", _adItem);
}

void FailWindow::Construct(GameStateMachine* gameStateMachine, ISoundService* soundService, IAdsService* adsService,
                           IPersistentProgressService* progressService) {
  _gameStateMachine = gameStateMachine;
  WindowBase::Construct(soundService, progressService);
  _adItem->Construct(adsService);
}

void FailWindow::OnAwake() {
  WindowBase::OnAwake();
  GameLoopService->SetMinTimeScale();
}

void FailWindow::Initialize() {
  _adItem->Initialize();
  ShowResults();
}

void FailWindow::SubscribeUpdates() {
  _adItem->VideoFinished.Subscribe(this, &FailWindow::OnVideoFinished);
  _adItem->Subscribe();
  _returnLobbyButton->AddClickListener(this, &FailWindow::OpenLobby);
  _leaderboardButton->AddClickListener(this, &FailWindow::OpenLeaderboardWindow);
  _restartButton->AddClickListener(this, &FailWindow::Restart);
}

void FailWindow::CleanUp() {
  _adItem->CleanUp();
  _adItem->VideoFinished.Unsubscribe(this, &FailWindow::OnVideoFinished);
}

void FailWindow::ShowResults() {
  const LootData& loot = ProgressService->Progress()->WorldData.LootData;
  _textNumberOfPoints->SetText(NumberText(loot.LastResult).View());
  _textBestNumberOfPoints->SetText(NumberText(loot.BestResult).View());
}

void FailWindow::OnVideoFinished() {
  LootData& loot = ProgressService->Progress()->WorldData.LootData;
  loot.Add(Doubled(loot.LastResult));
  ShowResults();
  _adItem->VideoFinished.Unsubscribe(this, &FailWindow::OnVideoFinished);
}

void FailWindow::OpenLobby() {
  SoundService->PlaySound(SoundType::Buttons);
  _gameStateMachine->Enter<LoadLobbyState, std::string>(Constants::SceneNames::Lobby);
  GameLoopService->SetMaxTimeScale();
}

void FailWindow::OpenLeaderboardWindow() {
  SoundService->PlaySound(SoundType::Buttons);
  WindowService->Open(WindowId::Leaderboard);
  RemoveWindow();
}

void FailWindow::Restart() {
  SoundService->PlaySound(SoundType::Buttons);
  GameLoopService->SetMaxTimeScale();
  _gameStateMachine->Enter<LoadLevelState, std::string>(Constants::SceneNames::Main);
}

} // namespace voltrix
