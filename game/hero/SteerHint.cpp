#include "game/hero/SteerHint.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/SettingsStore.h"
#include "game/hero/InputHandler.h"

namespace voltrix {

VX_REGISTER_COMPONENT(SteerHint);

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
  _hint->SetActive(true);
}

void SteerHint::OnFrame() {
  if (!_inputHandler->IsSteering()) return;
  vx::SettingsStore::Current().SetString(StoreKey, LearnedValue);
  _hint->SetActive(false);
  SetEnabled(false);
}

} // namespace voltrix
