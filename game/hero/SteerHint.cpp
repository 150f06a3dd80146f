/*
 * Polls the input handler each frame and toggles the hint object until a steer is seen, then
 * stores the learned marker and switches the component off; a later start that finds the marker
 * does the same at once.
 */
#include "game/hero/SteerHint.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/SettingsStore.h"
#include "engine/time/Time.h"
#include "game/hero/HeroDeath.h"
#include "game/hero/HeroView.h"
#include "game/hero/InputHandler.h"
#include "game/services/AllServices.h"
#include "game/services/gameloop/IGameLoopService.h"

namespace voltrix {

VX_REGISTER_COMPONENT(SteerHint);

void SteerHint::OnCreated() { _gameLoopService = AllServices::Container().Single<IGameLoopService>(); }

void SteerHint::Configure(vx::ConfigReader& config) {
  config.Reference("_inputHandler", _inputHandler);
  config.Reference("_hint", _hint);
}

void SteerHint::OnStarted() {
  if (vx::SettingsStore::Current().GetString(StoreKey) == LearnedValue) {
    _hint->SetActive(false);
    SetEnabled(false);
    return;
  }
  _hint->SetActive(ShouldShow());
}

bool SteerHint::ShouldShow() const {
  // Not over a stopped game (the pause window) nor once the robot is down (the continue and fail windows).
  if (vx::Time::Scale() == 0.0f) return false;
  const vx::Ref<HeroView> hero = _gameLoopService->HeroView();
  // No hero counts as not down, so the hint may show; the null test must stay first because
  // Death() is reached through the reference.
  return !hero || !hero->Death().IsDied();
}

void SteerHint::OnFrame() {
  if (!_inputHandler->HasSteered()) {
    const bool show = ShouldShow();
    // Calls SetActive only when the wanted state differs from the current one.
    if (_hint->ActiveSelf() != show) _hint->SetActive(show);
    return;
  }
  // Reached even while the hint is hidden, since HasSteered is tested before ShouldShow.
  vx::SettingsStore::Current().SetString(StoreKey, LearnedValue);
  _hint->SetActive(false);
  SetEnabled(false);
}

} // namespace voltrix
