/*
 * Answers HeroEnergy's EnergyIsOver by playing out the death and raising Died, and writes the dead
 * flag into the progress record. Construct must have supplied the sound service before OnStarted.
 */
#include "game/hero/HeroDeath.h"

#include <cassert>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/platform/Trace.h"
#include "game/audio/ISoundService.h"
#include "game/hero/HeroAnimator.h"
#include "game/hero/HeroColorInfluencer.h"
#include "game/hero/HeroEnergy.h"
#include "game/services/progress/PlayerProgress.h"

namespace voltrix {

VX_REGISTER_COMPONENT(HeroDeath);

void HeroDeath::Configure(vx::ConfigReader& config) {
  config.Reference("_energy", _energy);
  config.Reference("_animator", _animator);
  config.Reference("_colorInfluencer", _colorInfluencer);
}

void HeroDeath::OnStarted() {
  assert(_soundService != nullptr && "the game factory constructs the hero first");
  _energy->EnergyIsOver.Subscribe(this, &HeroDeath::Die);
}

void HeroDeath::OnDestroyed() { _energy->EnergyIsOver.Unsubscribe(this, &HeroDeath::Die); }

// The flag is only written: LoadProgress is empty, so a stored death does not carry over to a
// newly built hero.
void HeroDeath::UpdateProgress(PlayerProgress& progress) { progress.WorldData.StateHeroData.IsDied = _isDied; }

void HeroDeath::Die() {
  _soundService->PlaySound(SoundType::Lose);
  _colorInfluencer->Reset();
  _animator->PlayDie();
  // HeroEnergy::OnFrame checks this flag and stops draining while it is set.
  _isDied = true;
  vx::Trace::Emit("died");
  Died.Raise();
}

} // namespace voltrix
