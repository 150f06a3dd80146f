#include "game/ui/windows/FailWindow.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/audio/ISoundService.h"
#include "game/board/IBoardService.h"
#include "game/common/Constants.h"
#include "game/flow/GameStateMachine.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/flow/states/LoadLobbyState.h"
#include "game/hero/HeroView.h"
#include "game/services/AllServices.h"
#include "game/services/gameloop/IGameLoopService.h"
#include "game/services/progress/IPersistentProgressService.h"
#include "game/services/saveload/ISaveLoadService.h"
#include "game/ui/services/IWindowService.h"
#include "game/ui/widgets/BadgePop.h"
#include "game/ui/widgets/CountUpText.h"
#include "game/ui/widgets/NumberText.h"
#include "game/ui/widgets/RewardedAdItem.h"

namespace voltrix {

namespace {

// Doubling stops at the largest 32-bit result instead of wrapping round to a negative one.
std::int32_t Doubled(std::int32_t value) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  // Comparing with half the limit keeps the test itself from overflowing. 1073741823 still doubles
  // to 2147483646, while 1073741824 gives kMax; -1073741824 doubles to exactly kMin.
  if (value > kMax / 2) return kMax;
  if (value < kMin / 2) return kMin;
  return value * 2;
}

} // namespace

VX_REGISTER_COMPONENT(FailWindow);

void FailWindow::Configure(vx::ConfigReader& config) {
  WindowBase::Configure(config);
  config.Reference("_returnLobbyButton", _returnLobbyButton);
  config.Reference("_leaderboardButton", _leaderboardButton);
  config.Reference("_restartButton", _restartButton);
  config.Reference("_textNumberOfPoints", _textNumberOfPoints);
  config.Reference("_textBestNumberOfPoints", _textBestNumberOfPoints);
  config.Reference("_adItem", _adItem);
  config.Reference("_newBest", _newBest);
  config.Reference("_doubledMark", _doubledMark);
  config.Reference("_bestCaption", _bestCaption);
  config.Reference("_resultCountUp", _resultCountUp);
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
  // Closing would leave a dead run with no window: the ways out are restart, lobby, leaderboard and video.
  CloseButton().Owner().SetActive(false);
  _adItem->Initialize();
  ShowResults();
  if (IsResultDoubled()) {
    HideDoubling();
    ShowDoubledMark();
  }
  CelebrateIfNewBest(ProgressService->Progress()->WorldData.LootData.LastResult);
  SendRunToBoard();
}

// The run ends where the fail window first opens; the board ranks the result before any video doubles it.
// Opened again (back from the leaderboard), the board service has no run left to end.
void FailWindow::SendRunToBoard() {
  IBoardService* board = AllServices::Container().Single<IBoardService>();
  const HeroView* hero = GameLoopService->HeroView().Get();
  if (board != nullptr && hero != nullptr) board->RunFinished(hero->NumberOfItem());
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

// A run's result is doubled once, and stored at once: quitting from this window keeps it.
void FailWindow::OnVideoFinished() {
  _adItem->VideoFinished.Unsubscribe(this, &FailWindow::OnVideoFinished);
  HideDoubling();
  if (IsResultDoubled()) return;
  LootData& loot = ProgressService->Progress()->WorldData.LootData;
  const std::int32_t result = loot.LastResult;
  const std::int32_t doubled = Doubled(result);
  loot.Add(doubled);
  // The hero writes the run's result at every save; from now on it writes the doubled one (and the HUD
  // behind this window counts up with it).
  if (HeroView* hero = GameLoopService->HeroView().Get()) hero->SetDoubledResult(doubled);
  SaveLoadService->SaveProgress();
  ShowResults();
  _resultCountUp->CountUp(result, doubled);
  ShowDoubledMark();
  CelebrateIfNewBest(doubled);
}

void FailWindow::ShowDoubledMark() { _doubledMark->Play(); }

void FailWindow::CelebrateIfNewBest(std::int32_t result) {
  const HeroView* hero = GameLoopService->HeroView().Get();
  if (hero == nullptr || result <= hero->BestBeforeRun() || _newBest->Playing()) return;
  _bestCaption->SetActive(false);
  _newBest->Play();
  SoundService->PlaySound(SoundType::NewBest);
}

bool FailWindow::IsResultDoubled() const {
  // With no hero the answer is false, so the offer stays visible and OnVideoFinished changes the
  // record alone.
  const HeroView* hero = GameLoopService->HeroView().Get();
  return hero != nullptr && hero->IsResultDoubled();
}

void FailWindow::HideDoubling() { _adItem->Owner().SetActive(false); }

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
