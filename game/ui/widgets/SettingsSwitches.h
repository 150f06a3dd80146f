#pragma once
// SettingsSwitches: the three setting switches of a window and the choices they stand for, as the pause and
// settings windows both keep them. A click plays the button sound and keeps the new choice; sound effects
// and music are muted or unmuted at once, vibration waits for the record. The record follows the choices
// only when the window writes them (WriteTo, at SaveSettings).
//
// Template fields read into the window: "_sfxSwitcher", "_musicSwitcher", "_vibrationSwitcher" (required).

#include "game/services/progress/PlayerProgress.h"

namespace vx {
class ConfigReader;
}

namespace voltrix {

class ISoundService;
class SfxSwitcher;
class MusicSwitcher;
class VibrationSwitcher;

class SettingsSwitches {
public:
  void Configure(vx::ConfigReader& config);

  void ReadFrom(const SettingsData& settings);
  void WriteTo(SettingsData& settings) const;

  // Music, sound effects and vibration, in that order.
  void Subscribe(ISoundService* soundService);
  void Unsubscribe();

  bool IsActiveSfx() const { return _isActiveSfxSwitcher; }
  bool IsActiveMusic() const { return _isActiveMusicSwitcher; }
  bool IsActiveVibration() const { return _isActiveVibrationSwitcher; }

private:
  void OnClickedSfxSwitcher(bool isActive);
  void OnClickedMusicSwitcher(bool isActive);
  void OnClickedVibrationSwitcher(bool isActive);

  SfxSwitcher* _sfxSwitcher = nullptr;             // in the window's tree
  MusicSwitcher* _musicSwitcher = nullptr;         // in the window's tree
  VibrationSwitcher* _vibrationSwitcher = nullptr; // in the window's tree
  ISoundService* _soundService = nullptr;          // owned by the service container
  bool _isActiveSfxSwitcher = true;
  bool _isActiveMusicSwitcher = true;
  bool _isActiveVibrationSwitcher = true;
};

} // namespace voltrix
