#pragma once

#include "engine/core/Component.h"

namespace vx {
class Button;
}

namespace voltrix {

class ItemsCounter;
class UIWidgetBar;
class HudEnergyBarVFX;
class IWindowService;
class ISoundService;

// The overlay of a run: energy bar with its engine flames, item counter and pause button.
class Hud final : public vx::Component {
public:
  void Configure(vx::ConfigReader& reader) override;
  void OnCreated() override;
  void OnDestroyed() override;

  void Construct(IWindowService* windowService, ISoundService* soundService);

  voltrix::ItemsCounter& ItemsCounter() const { return *_itemsCounter; }
  voltrix::UIWidgetBar& UIWidgetBar() const { return *_uiWidgetBar; }
  HudEnergyBarVFX& EnergyBarVFX() const { return *energyBarVFX; }

private:
  void OpenPauseWindow();

  voltrix::ItemsCounter* _itemsCounter = nullptr;
  voltrix::UIWidgetBar* _uiWidgetBar = nullptr;
  HudEnergyBarVFX* energyBarVFX = nullptr;
  vx::Button* _exitButton = nullptr; // the pause button
  IWindowService* _windowService = nullptr;
  ISoundService* _soundService = nullptr;
};

} // namespace voltrix
