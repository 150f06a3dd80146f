/*
 * Keeps the toggle's state in the visibility of two images, which Click reads, flips and reports.
 * Switch changes the images without raising Clicked, so derived classes can show the stored flag
 * at creation without setting off a listener.
 */
#include "game/ui/widgets/SettingsSwitcher.h"

#include "engine/core/Config.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/services/AllServices.h"
#include "game/services/progress/IPersistentProgressService.h"

namespace voltrix {

void SettingsSwitcher::Configure(vx::ConfigReader& config) {
  config.Reference("_offImage", _offImage);
  config.Reference("_onImage", _onImage);
}

void SettingsSwitcher::OnAwake() { ProgressService = AllServices::Container().Single<IPersistentProgressService>(); }

void SettingsSwitcher::OnPointerClick(const vx::PointerEvent&) { Click(); }

void SettingsSwitcher::Switch(bool isActivated) {
  if (isActivated)
    EnableOnImage();
  else
    DisableOnImage();
}

void SettingsSwitcher::Click() {
  // The off image being shown means the switch was off, so its visibility is the new state: off
  // shown gives true, and Switch(true) then shows the on image.
  _isActived = _offImage->Owner().ActiveSelf();
  Switch(_isActived);
  Clicked.Raise(_isActived);
}

// Reads as off when both images are shown or both hidden, a state that Switch does not leave
// behind.
bool SettingsSwitcher::IsOn() const { return _onImage->Owner().ActiveSelf() && !_offImage->Owner().ActiveSelf(); }

void SettingsSwitcher::EnableOnImage() {
  _offImage->Owner().SetActive(false);
  _onImage->Owner().SetActive(true);
}

void SettingsSwitcher::DisableOnImage() {
  _offImage->Owner().SetActive(true);
  _onImage->Owner().SetActive(false);
}

} // namespace voltrix
