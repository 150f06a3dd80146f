#include "game/ui/windows/LeaderboardWindow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/audio/ISoundService.h"
#include "game/common/Constants.h"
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
}

void LeaderboardWindow::Initialize() {
  _table->Rank(ProgressService->Progress()->WorldData.LootData.BestResult);
}

void LeaderboardWindow::Construct(IPersistentProgressService* progressService, ISoundService* soundService) {
  WindowBase::Construct(soundService, progressService);
}

void LeaderboardWindow::SubscribeUpdates() {
  const std::string& scene = vx::Engine::Current().GetScenes().ActiveSceneName();
  if (scene == Constants::SceneNames::Lobby) {
    CloseButton().AddClickListener(this, &LeaderboardWindow::OpenLobbyWindow);
  } else if (scene == Constants::SceneNames::Main) {
    if (ProgressService->Progress()->WorldData.StateHeroData.IsDied)
      CloseButton().AddClickListener(this, &LeaderboardWindow::OpenFailWindow);
    else
      CloseButton().AddClickListener(this, &LeaderboardWindow::OpenPauseWindow);
  }
}

void LeaderboardWindow::OpenLobbyWindow() {
  SoundService->PlaySound(SoundType::Buttons);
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
