/*
 * Connects what happens to the hero with its sound, animation, effects and energy. Contacts arrive
 * as events from the collision handler, are passed on to the sibling components, and are then
 * announced through this class's own events. Energy events come back the other way and are
 * forwarded, or end the boost visuals. Construct must come before OnStarted, which asserts both
 * services. Death removes the contact subscriptions and Reset restores them, while the energy
 * subscriptions last until OnDestroyed.
 */
#include "game/hero/HeroView.h"

#include <cassert>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/platform/Device.h"
#include "engine/platform/Trace.h"
#include "game/audio/ISoundService.h"
#include "game/hero/HeroAnimator.h"
#include "game/hero/HeroCollisionHandler.h"
#include "game/hero/HeroColorInfluencer.h"
#include "game/hero/HeroDeath.h"
#include "game/hero/HeroEnergy.h"
#include "game/hero/HeroMover.h"
#include "game/hero/HeroShadow.h"
#include "game/hero/HeroVFX.h"
#include "game/road/BatteryView.h"
#include "game/road/BoosterView.h"
#include "game/road/Item.h"
#include "game/services/progress/IPersistentProgressService.h"

namespace voltrix {

VX_REGISTER_COMPONENT(HeroView);

namespace {

// Only when tracing: a pickup is rare enough to format its line, but a normal run formats nothing.
void TracePickup(const char* kind, std::int32_t count) {
  // The count traced is the run's total so far, not what this pickup added.
  if (vx::Trace::Enabled()) vx::Trace::Emit("item", std::string(kind) + " " + std::to_string(count));
}

} // namespace

void HeroView::Configure(vx::ConfigReader& config) {
  config.Reference("_mover", _mover);
  config.Reference("_animator", _animator);
  config.Reference("_energy", _energy);
  config.Reference("_death", _death);
  config.Reference("_vfx", _vfx);
  config.Reference("_shadow", _shadow);
  config.Reference("_collisionHandler", _collisionHandler);
  config.Reference("_colorInfluencer", _colorInfluencer);
}

void HeroView::Construct(ISoundService* soundService, IPersistentProgressService* progressService) {
  _soundService = soundService;
  _progressService = progressService;
  // Copied once, so later changes to the progress do not move the figure this run is compared
  // with. Without a service or progress it stays 0.
  if (const PlayerProgress* progress = progressService != nullptr ? progressService->Progress() : nullptr)
    _bestBeforeRun = progress->WorldData.LootData.BestResult;
}

// The result is stored before the event, so a listener that asks IsResultDoubled already gets
// true. The item count itself is left as it was.
void HeroView::SetDoubledResult(std::int32_t result) {
  _doubledResult = result;
  ResultDoubled.Raise(result);
}

void HeroView::OnStarted() {
  assert(_soundService != nullptr && _progressService != nullptr && "the game factory constructs the hero first");
  SubscribeToContacts();
  _death->Died.Subscribe(this, &HeroView::OnDied);
  _energy->DecreasedEnergy.Subscribe(this, &HeroView::OnDecreasedEnergy);
  _energy->StopedBoosting.Subscribe(this, &HeroView::OnStopedBoosting);
  _energy->EnergyIsFull.Subscribe(this, &HeroView::OnEnergyIsFull);
  _energy->EnergyIsNotFull.Subscribe(this, &HeroView::OnEnergyIsNotFull);
}

void HeroView::OnDestroyed() {
  // The collision handler's events go with this same object.
  _death->Died.Unsubscribe(this, &HeroView::OnDied);
  _energy->DecreasedEnergy.Unsubscribe(this, &HeroView::OnDecreasedEnergy);
  _energy->StopedBoosting.Unsubscribe(this, &HeroView::OnStopedBoosting);
  _energy->EnergyIsFull.Unsubscribe(this, &HeroView::OnEnergyIsFull);
  _energy->EnergyIsNotFull.Unsubscribe(this, &HeroView::OnEnergyIsNotFull);
}

// Only the two contact events need restoring, because OnDied drops no others.
void HeroView::Reset() { SubscribeToContacts(); }

void HeroView::SubscribeToContacts() {
  _collisionHandler->ItemTaken.Subscribe(this, &HeroView::OnItemTaken);
  _collisionHandler->TrapZoneEnter.Subscribe(this, &HeroView::OnTrapZoneEnter);
}

void HeroView::OnDied() {
  // A dead hero neither collects nor suffers trap zones; running drain and shadow tasks carry on.
  _collisionHandler->ItemTaken.Unsubscribe(this, &HeroView::OnItemTaken);
  _collisionHandler->TrapZoneEnter.Unsubscribe(this, &HeroView::OnTrapZoneEnter);
}

void HeroView::OnItemTaken(Item& item) {
  _vfx->PlayBattery();
  const char* kind = "Item";
  // An item of neither type still counts and refills energy; it just has no sound of its own.
  if (dynamic_cast<BoosterView*>(&item) != nullptr) {
    kind = "BoosterView";
    OnBoosterTaken();
  } else if (dynamic_cast<BatteryView*>(&item) != nullptr) {
    kind = "BatteryView";
    _soundService->PlaySound(SoundType::Battery);
  }
  // Read after a booster has started its boost, so that booster counts double too.
  _numberOfItem += _energy->IsBoosting() ? ValueCollectngItem * MultiplierValueCollectingItem : ValueCollectngItem;
  // Must follow the booster branch and precede ChangedEnergy. A booster's own reward is thus
  // multiplied too, and listeners get the refilled value: at energy 290 of 300, a reward of 20
  // sends 300.
  _energy->TryAdd(item.Reward());
  TracePickup(kind, _numberOfItem);
  CollectedItem.Raise(_numberOfItem);
  ChangedEnergy.Raise(_energy->EnergyParameter().Value());
}

void HeroView::OnBoosterTaken() {
  _soundService->PlaySound(SoundType::Booster);
  _animator->PlayStartFly();
  _vfx->SetBoostingBatteryPosition();
  _vfx->SetActiveBooster(true);
  _vfx->SetActiveEngine(true);
  _energy->StartBoosting();
  // The handle may still hold the shrinking from an earlier boost. Left running, it would work
  // against the growth on the same scale.
  StopTimedTask(_scalingShadowTask);
  _scalingShadowTask = StartTimedTask(_shadow->Increase());
}

// HeroEnergy clears its boosting flag before raising this event, so pickups from here on count
// once again.
void HeroView::OnStopedBoosting() {
  _animator->PlayStopFly();
  _vfx->SetDefaultBatteryPosition();
  _vfx->SetActiveEngine(false);
  _vfx->SetActiveBooster(false);
  StopTimedTask(_scalingShadowTask);
  _scalingShadowTask = StartTimedTask(_shadow->Decrease());
}

void HeroView::OnTrapZoneEnter(std::int32_t energyValue, float perTime, float influenceTime) {
  _soundService->PlaySound(SoundType::Trap);
  vx::Trace::Emit("trap");
  if (IsVibrationOn()) {
    vx::Device::Vibrate();
    vx::Trace::Emit("vibrate");
  }
  _vfx->PlayLighting();
  // A new zone replaces the drain of the previous one; its colour pulse plays beside the earlier one.
  StopTimedTask(_changingEnergyTask);
  _colorInfluencer->Pulse();
  // Negated because EnergyChanging adds its value. A zone of 5 with perTime 0.5 and influenceTime
  // 2 takes 5 at about 0, 0.5, 1 and 1.5 seconds, 20 in total, unless the energy runs out first.
  _changingEnergyTask = StartTimedTask(_energy->EnergyChanging(-energyValue, perTime, influenceTime));
  HitTrapZone.Raise();
}

// Without a loaded progress there is no setting to read, and the answer is no vibration.
bool HeroView::IsVibrationOn() const {
  const PlayerProgress* progress = _progressService->Progress();
  return progress != nullptr && progress->WorldData.SettingsData.IsActiveVibration;
}

// Runs before the change is applied: with energy 100 and a step of 5 it sends 100, and the 95 goes
// out at the next step if nothing else changes the energy.
void HeroView::OnDecreasedEnergy() { ChangedEnergy.Raise(_energy->EnergyParameter().Value()); }

void HeroView::UpdateProgress(PlayerProgress& progress) {
  // The doubled figure replaces the count instead of adding to it: 30 items doubled to 60 are
  // written as 60, not 90.
  progress.WorldData.LootData.Add(_doubledResult.value_or(_numberOfItem));
}

} // namespace voltrix
