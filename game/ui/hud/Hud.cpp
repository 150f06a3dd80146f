/*
 * Connects the HUD's widgets to the window and sound services: a click on the exit button plays a
 * sound and opens the pause window, and the bar's low signal plays the warning. The click listener
 * is added on creation, but its handler uses the services stored by Construct, so Construct has to
 * run before the first click.
 */
#include "game/ui/hud/Hud.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/ui/Button.h"
#include "game/audio/ISoundService.h"
#include "game/ui/hud/BoostTimer.h"
#include "game/ui/hud/HitFlash.h"
#include "game/ui/hud/HudEnergyBarVFX.h"
#include "game/ui/hud/ItemsCounter.h"
#include "game/ui/hud/UIWidgetBar.h"
#include "game/ui/services/IWindowService.h"

namespace voltrix {

VX_REGISTER_COMPONENT(Hud);

void Hud::Configure(vx::ConfigReader& reader) {
  reader.Reference("_itemsCounter", _itemsCounter);
  reader.Reference("_uiWidgetBar", _uiWidgetBar);
  reader.Reference("energyBarVFX", energyBarVFX);
  reader.Reference("_exitButton", _exitButton);
  reader.Reference("_boostTimer", _boostTimer);
  reader.Reference("_hitFlash", _hitFlash);
}

void Hud::OnCreated() { _exitButton->AddClickListener(this, &Hud::OpenPauseWindow); }

// Mirrors OnCreated, so the button holds no listener to a HUD that is gone.
void Hud::OnDestroyed() { _exitButton->RemoveClickListener(this, &Hud::OpenPauseWindow); }

// Both services are kept as plain pointers and used by later events, so they must outlive the HUD.
void Hud::Construct(IWindowService* windowService, ISoundService* soundService) {
  _windowService = windowService;
  _soundService = soundService;
  // The bar lives in this HUD's own tree and goes with it: no unsubscribing needed.
  _uiWidgetBar->WentLow.Subscribe(this, &Hud::OnEnergyWentLow);
}

void Hud::OnEnergyWentLow() { _soundService->PlaySound(SoundType::LowEnergy); }

void Hud::OpenPauseWindow() {
  _soundService->PlaySound(SoundType::Buttons);
  _windowService->Open(WindowId::Pause);
}

} // namespace voltrix
