/*
 * Fills the table from the board service when it has answered, and otherwise from the best result
 * in the progress record. Initialize draws what is known at once and then asks for a refresh; a
 * later answer comes back through StandingChanged, which runs ShowStanding again. SubscribeUpdates
 * also picks the close button's listener from the active scene and the hero's state.
 */
#include "game/ui/windows/LeaderboardWindow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Trace.h"
#include "engine/ui/Button.h"
#include "game/audio/ISoundService.h"
#include "game/board/IBoardService.h"
#include "game/common/Constants.h"
#include "game/services/AllServices.h"
#include "game/services/progress/IPersistentProgressService.h"
#include "game/ui/root/MenuVFX.h"
#include "game/ui/root/RobotMenuTexture.h"
#include "game/ui/root/UIRoot.h"
#include "game/ui/services/IWindowService.h"
#include "game/ui/widgets/LeaderboardTable.h"

namespace voltrix {

VX_REGISTER_COMPONENT(LeaderboardWindow);

void LeaderboardWindow::Configure(vx::ConfigReader& config) {
  WindowBase::Configure(config);
  config.Reference("_table", _table);
  config.OptionalReference("_unrankedNote", _unrankedNote);
}

void LeaderboardWindow::Initialize() {
  _board = AllServices::Container().Single<IBoardService>();
  // Drawn before the refresh is requested, so the table has rows while the answer is pending, or
  // when there is no board service at all.
  ShowStanding();
  if (_board != nullptr) _board->RefreshStanding();
}

void LeaderboardWindow::ShowStanding() {
  const BoardStanding* standing = _board != nullptr ? &_board->Standing() : nullptr;
  // A standing that has not been answered counts as none for the table, which then ranks the
  // stored best. An answered one without a rank is still shown, and traced as "unranked".
  if (standing != nullptr && standing->answered) {
    _table->ShowBoard(*standing);
    vx::Trace::Emit("board", standing->rank ? "rank " + std::to_string(*standing->rank) : std::string("unranked"));
  } else
    _table->Rank(ProgressService->Progress()->WorldData.LootData.BestResult);
  // Set on every call, so a later standing can hide the note again. It does not depend on the
  // board having answered.
  if (_unrankedNote != nullptr) _unrankedNote->SetActive(standing != nullptr && standing->lastRunUnranked);
}

void LeaderboardWindow::CleanUp() {
  if (_board != nullptr) _board->StandingChanged.Unsubscribe(this, &LeaderboardWindow::ShowStanding);
}

void LeaderboardWindow::Construct(IPersistentProgressService* progressService, ISoundService* soundService) {
  WindowBase::Construct(soundService, progressService);
}

void LeaderboardWindow::SubscribeUpdates() {
  if (_board != nullptr) _board->StandingChanged.Subscribe(this, &LeaderboardWindow::ShowStanding);
  const std::string& scene = vx::Engine::Current().GetScenes().ActiveSceneName();
  if (scene == Constants::SceneNames::Lobby) {
    CloseButton().AddClickListener(this, &LeaderboardWindow::OpenLobbyWindow);
  } else if (scene == Constants::SceneNames::Main) {
    // Read once here: a change of the hero's state while the window is open does not move the
    // exit.
    if (ProgressService->Progress()->WorldData.StateHeroData.IsDied)
      CloseButton().AddClickListener(this, &LeaderboardWindow::OpenFailWindow);
    else
      CloseButton().AddClickListener(this, &LeaderboardWindow::OpenPauseWindow);
  }
}

void LeaderboardWindow::OpenLobbyWindow() {
  SoundService->PlaySound(SoundType::Buttons);
  // Without a UIRoot above the window the decorations are skipped, and the lobby window opens all
  // the same.
  if (UIRoot* root = Owner().GetComponentInParent<UIRoot>()) {
    root->RobotMenuTexture().Enable();
    root->MenuVFX().Enable();
  }
  WindowService->Open(WindowId::Lobby);
}

void LeaderboardWindow::OpenFailWindow() {
  SoundService->PlaySound(SoundType::Buttons);
  WindowService->Open(WindowId::Fail);
}

void LeaderboardWindow::OpenPauseWindow() {
  SoundService->PlaySound(SoundType::Buttons);
  WindowService->Open(WindowId::Pause);
}

} // namespace voltrix
