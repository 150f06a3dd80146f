/*
 * Shows the setting switches and writes their choices back when the window closes. The close
 * button carries up to three handlers: removal from the base, the return to the lobby window if
 * the lobby is the active scene, and the saving of progress in every scene. Removal waits for the
 * end of the frame, so the other handlers can still use the switches and the window's owner.
 */
#include "game/ui/windows/SettingsWindow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/audio/ISoundService.h"
#include "game/common/Constants.h"
#include "game/services/progress/IPersistentProgressService.h"
#include "game/services/saveload/ISaveLoadService.h"
#include "game/ui/root/MenuVFX.h"
#include "game/ui/root/RobotMenuTexture.h"
#include "game/ui/root/UIRoot.h"
#include "game/ui/services/IWindowService.h"

namespace voltrix {

VX_REGISTER_COMPONENT(SettingsWindow);

void SettingsWindow::Configure(vx::ConfigReader& config) {
  WindowBase::Configure(config);
  _switches.Configure(config);
}

void SettingsWindow::Construct(IPersistentProgressService* progressService, ISoundService* soundService) {
  // The base takes these two in the opposite order from this method.
  WindowBase::Construct(soundService, progressService);
}

void SettingsWindow::UpdateProgress(PlayerProgress& progress) { _switches.WriteTo(progress.WorldData.SettingsData); }

void SettingsWindow::Initialize() { _switches.ReadFrom(ProgressService->Progress()->WorldData.SettingsData); }

void SettingsWindow::SubscribeUpdates() {
  _switches.Subscribe(SoundService);
  // The scene is checked once, at the window's start, not at the click.
  if (vx::Engine::Current().GetScenes().ActiveSceneName() == Constants::SceneNames::Lobby)
    CloseButton().AddClickListener(this, &SettingsWindow::OpenLobbyWindow);
  CloseButton().AddClickListener(this, &SettingsWindow::SaveProgress);
}

void SettingsWindow::OpenLobbyWindow() {
  SoundService->PlaySound(SoundType::Buttons);
  SaveLoadService->SaveSettings();
  // The decorations need a UIRoot among the parents; without one the lobby window still opens.
  if (UIRoot* root = Owner().GetComponentInParent<UIRoot>()) {
    root->RobotMenuTexture().Enable();
    root->MenuVFX().Enable();
  }
  WindowService->Open(WindowId::Lobby);
  _switches.Unsubscribe();
}

void SettingsWindow::SaveProgress() { SaveLoadService->SaveProgress(); }

} // namespace voltrix
