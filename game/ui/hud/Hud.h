#pragma once

#include "engine/core/Component.h"

namespace vx {
class Button;
}

namespace voltrix {

class ItemsCounter;
class UIWidgetBar;
class HudEnergyBarVFX;
class BoostTimer;
class HitFlash;
class IWindowService;
class ISoundService;

// The overlay of a run: energy bar with its engine flames, item counter and pause button, the boost's time
// left and the edge flash of a trap hit. It plays the warning sound when the bar turns low.
class Hud final : public vx::Component {
public:
  void Configure(vx::ConfigReader& reader) override;
  void OnCreated() override;
  void OnDestroyed() override;

  void Construct(IWindowService* windowService, ISoundService* soundService);

  voltrix::ItemsCounter& ItemsCounter() const { return *_itemsCounter; }
  voltrix::UIWidgetBar& UIWidgetBar() const { return *_uiWidgetBar; }
  HudEnergyBarVFX& EnergyBarVFX() const { return *energyBarVFX; }
  voltrix::BoostTimer& BoostTimer() const { return *_boostTimer; }
  voltrix::HitFlash& HitFlash() const { return *_hitFlash; }

private:
  void OpenPauseWindow();
  void OnEnergyWentLow();

  voltrix::ItemsCounter* _itemsCounter = nullptr;
  voltrix::UIWidgetBar* _uiWidgetBar = nullptr;
  HudEnergyBarVFX* energyBarVFX = nullptr;
  voltrix::BoostTimer* _boostTimer = nullptr;
  voltrix::HitFlash* _hitFlash = nullptr;
  vx::Button* _exitButton = nullptr; // the pause button
  IWindowService* _windowService = nullptr;
  ISoundService* _soundService = nullptr;
};

} // namespace voltrix
