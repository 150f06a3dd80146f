/*
 * Holds a window's three setting choices between the player's clicks and the progress record.
 * ReadFrom copies the record in, the click handlers change the copy, and WriteTo copies it back.
 * The images are not touched here: each switch sets its own.
 */
#include "game/ui/widgets/SettingsSwitches.h"

#include "engine/core/Config.h"
#include "game/audio/ISoundService.h"
#include "game/ui/widgets/MusicSwitcher.h"
#include "game/ui/widgets/SfxSwitcher.h"
#include "game/ui/widgets/VibrationSwitcher.h"

namespace voltrix {

void SettingsSwitches::Configure(vx::ConfigReader& config) {
  config.Reference("_sfxSwitcher", _sfxSwitcher);
  config.Reference("_musicSwitcher", _musicSwitcher);
  config.Reference("_vibrationSwitcher", _vibrationSwitcher);
}

void SettingsSwitches::ReadFrom(const SettingsData& settings) {
  _isActiveSfxSwitcher = settings.IsActiveSfx;
  _isActiveMusicSwitcher = settings.IsActiveMusic;
  _isActiveVibrationSwitcher = settings.IsActiveVibration;
}

// Writes all three flags, clicked or not, so ReadFrom must have run before; otherwise the initial
// true values would replace the stored ones.
void SettingsSwitches::WriteTo(SettingsData& settings) const {
  settings.SetActivationStatusSfx(_isActiveSfxSwitcher);
  settings.SetActivationStatusMusic(_isActiveMusicSwitcher);
  settings.SetActivationStatusVibration(_isActiveVibrationSwitcher);
}

void SettingsSwitches::Subscribe(ISoundService* soundService) {
  // Stored before the handlers are attached, since each of them plays a sound through it.
  _soundService = soundService;
  _musicSwitcher->Clicked.Subscribe(this, &SettingsSwitches::OnClickedMusicSwitcher);
  _sfxSwitcher->Clicked.Subscribe(this, &SettingsSwitches::OnClickedSfxSwitcher);
  _vibrationSwitcher->Clicked.Subscribe(this, &SettingsSwitches::OnClickedVibrationSwitcher);
}

void SettingsSwitches::Unsubscribe() {
  _musicSwitcher->Clicked.Unsubscribe(this, &SettingsSwitches::OnClickedMusicSwitcher);
  _sfxSwitcher->Clicked.Unsubscribe(this, &SettingsSwitches::OnClickedSfxSwitcher);
  _vibrationSwitcher->Clicked.Unsubscribe(this, &SettingsSwitches::OnClickedVibrationSwitcher);
}

void SettingsSwitches::OnClickedSfxSwitcher(bool isActive) {
  // The sound is requested before the mute state changes, so the click that switches effects off
  // still asks for it while they are on.
  _soundService->PlaySound(SoundType::Buttons);
  _isActiveSfxSwitcher = isActive;
  if (isActive)
    _soundService->UnmuteSfx();
  else
    _soundService->MuteSfx();
}

void SettingsSwitches::OnClickedMusicSwitcher(bool isActive) {
  _soundService->PlaySound(SoundType::Buttons);
  _isActiveMusicSwitcher = isActive;
  if (isActive)
    _soundService->UnmuteMusic();
  else
    _soundService->MuteMusic();
}

void SettingsSwitches::OnClickedVibrationSwitcher(bool isActive) {
  _soundService->PlaySound(SoundType::Buttons);
  _isActiveVibrationSwitcher = isActive;
}

} // namespace voltrix
