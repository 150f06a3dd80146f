/*
 * Switches the flame objects on and off as the hero announces that its energy is full or no longer
 * full. Construct only remembers the hero and OnStarted subscribes, so a hero handed over after
 * OnStarted is never listened to.
 */
#include "game/ui/hud/HudEnergyBarVFX.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/hero/HeroView.h"

namespace voltrix {

VX_REGISTER_COMPONENT(HudEnergyBarVFX);

void HudEnergyBarVFX::Configure(vx::ConfigReader& reader) { reader.ReferenceList("_enginesParticles", _enginesParticles); }

void HudEnergyBarVFX::Construct(HeroView& hero) { _hero = vx::Ref<HeroView>(&hero); }

void HudEnergyBarVFX::OnStarted() {
  HeroView* hero = _hero.Get();
  if (hero == nullptr) return;
  hero->EnergyIsFull.Subscribe(this, &HudEnergyBarVFX::Enable);
  hero->EnergyIsNotFull.Subscribe(this, &HudEnergyBarVFX::Disable);
  _subscribed = true;
}

void HudEnergyBarVFX::OnDestroyed() {
  HeroView* hero = _hero.Get();
  // There is nothing to undo when OnStarted found no hero, and nothing left to unsubscribe from
  // when the hero is already gone.
  if (!_subscribed || hero == nullptr) return;
  hero->EnergyIsFull.Unsubscribe(this, &HudEnergyBarVFX::Enable);
  hero->EnergyIsNotFull.Unsubscribe(this, &HudEnergyBarVFX::Disable);
}

void HudEnergyBarVFX::Enable() {
  for (vx::ParticleSystem* particles : _enginesParticles) particles->Owner().SetActive(true);
}

void HudEnergyBarVFX::Disable() {
  for (vx::ParticleSystem* particles : _enginesParticles) particles->Owner().SetActive(false);
}

} // namespace voltrix
