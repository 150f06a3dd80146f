#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/time/Handles.h"
#include "game/services/progress/ISavedProgress.h"

namespace voltrix {

class HeroMover;
class HeroAnimator;
class HeroEnergy;
class HeroDeath;
class HeroVFX;
class HeroShadow;
class HeroCollisionHandler;
class HeroColorInfluencer;
class Item;
class ISoundService;
class IPersistentProgressService;

// The hero's front component, the one the rest of the game knows the hero by. It reacts to what the hero
// touches (items, trap zones), counts the run's items, forwards energy news to the HUD and writes the
// run's result into the progress.
class HeroView final : public vx::Component, public ISavedProgress {
public:
  static constexpr std::int32_t ValueCollectngItem = 1;            // items counted for one pickup
  static constexpr std::int32_t MultiplierValueCollectingItem = 2; // count factor during a boost

  void Configure(vx::ConfigReader& config) override;
  void OnStarted() override;
  void OnDestroyed() override;

  // Called by the game factory right after the hero is created.
  void Construct(ISoundService* soundService, IPersistentProgressService* progressService);
  // After a continue: listens to items and trap zones again. Assumes the hero was dead (not listening).
  void Reset();
  void UpdateProgress(PlayerProgress& progress) override;
  void LoadProgress(PlayerProgress&) override {}

  HeroMover& Mover() const { return *_mover; }
  HeroAnimator& Animator() const { return *_animator; }
  HeroEnergy& Energy() const { return *_energy; }
  HeroDeath& Death() const { return *_death; }
  HeroColorInfluencer& ColorInfluencer() const { return *_colorInfluencer; }
  std::int32_t NumberOfItem() const { return _numberOfItem; }
  // The run's result as it is written into the progress: the items collected, or the figure a rewarded
  // video doubled it to. A run is doubled once; the fail window asks before offering the video again.
  // Raises ResultDoubled, so the HUD behind the fail window shows the same figure.
  void SetDoubledResult(std::int32_t result);
  bool IsResultDoubled() const { return _doubledResult.has_value(); }
  // The stored best when this hero was made: a result above it is a new best for this run.
  std::int32_t BestBeforeRun() const { return _bestBeforeRun; }

  vx::Event<std::int32_t> CollectedItem; // the new item count, after every pickup
  // The energy after a pickup's refill, or the energy just before a drain step or trap change.
  vx::Event<float> ChangedEnergy;
  vx::Event<> EnergyIsFull;
  vx::Event<> EnergyIsNotFull;
  vx::Event<> HitTrapZone;                // a trap zone was entered: the screen's hit feedback starts
  vx::Event<std::int32_t> ResultDoubled; // the doubled result, once a video doubled the run

private:
  void SubscribeToContacts();
  void OnItemTaken(Item& item);
  void OnBoosterTaken();
  void OnTrapZoneEnter(std::int32_t energyValue, float perTime, float influenceTime);
  void OnDied();
  void OnDecreasedEnergy();
  void OnStopedBoosting();
  void OnEnergyIsFull() { EnergyIsFull.Raise(); }
  void OnEnergyIsNotFull() { EnergyIsNotFull.Raise(); }
  bool IsVibrationOn() const;

  HeroMover* _mover = nullptr;
  HeroAnimator* _animator = nullptr;
  HeroEnergy* _energy = nullptr;
  HeroDeath* _death = nullptr;
  HeroVFX* _vfx = nullptr;
  HeroShadow* _shadow = nullptr;
  HeroCollisionHandler* _collisionHandler = nullptr;
  HeroColorInfluencer* _colorInfluencer = nullptr;
  std::int32_t _numberOfItem = 0; // items collected in this run: the run's result
  std::optional<std::int32_t> _doubledResult;
  std::int32_t _bestBeforeRun = 0;
  vx::TaskHandle _changingEnergyTask;
  vx::TaskHandle _scalingShadowTask;
  ISoundService* _soundService = nullptr;                 // owned by the service container
  IPersistentProgressService* _progressService = nullptr; // owned by the service container
};

} // namespace voltrix
