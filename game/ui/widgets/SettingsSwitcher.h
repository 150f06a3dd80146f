#pragma once
// SettingsSwitcher: an on/off toggle for one setting. Its state is whichever of its two images is shown
// (the on image shown means on). At creation each kind of switch shows its flag of the progress record;
// a click flips the images and raises Clicked with the new state. The switch itself changes nothing else:
// the window that holds it applies and keeps the choice.
//
// Template fields: "_offImage", "_onImage": Image (required; usually children of the switch, whose own
// graphic takes the touch).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"

namespace vx {
class Image;
}

namespace voltrix {

class IPersistentProgressService;

class SettingsSwitcher : public vx::Component, public vx::IPointerClickHandler {
public:
  void Configure(vx::ConfigReader& config) override;
  void OnCreated() final { OnAwake(); }
  void OnPointerClick(const vx::PointerEvent& event) override;

  // Shows the on image when true, the off image when false.
  void Switch(bool isActivated);
  // What a tap on the switch does.
  void Click();
  bool IsOn() const;

  vx::Event<bool> Clicked; // raised after every click, with the new state

protected:
  SettingsSwitcher() = default;

  // Overrides call the base first, then show their record flag.
  virtual void OnAwake();

  IPersistentProgressService* ProgressService = nullptr; // from the container, at creation

private:
  void EnableOnImage();
  void DisableOnImage();

  vx::Image* _offImage = nullptr; // in the switch's tree
  vx::Image* _onImage = nullptr;  // in the switch's tree
  bool _isActived = false;        // the state reported by the last click
};

} // namespace voltrix
