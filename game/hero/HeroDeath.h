#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/services/progress/ISavedProgress.h"

namespace voltrix {

class HeroEnergy;
class HeroAnimator;
class HeroColorInfluencer;
class ISoundService;

// Turns an empty energy into the hero's death: the lose sound, the normal colours, the fall, then Died.
class HeroDeath final : public vx::Component, public ISavedProgress {
public:
  void Configure(vx::ConfigReader& config) override;
  void OnStarted() override;
  void OnDestroyed() override;

  // Called by the game factory after the hero is created.
  void Construct(ISoundService* soundService) { _soundService = soundService; }
  // Alive again after a continue; Died is not raised until the next death.
  void Reset() { _isDied = false; }
  void UpdateProgress(PlayerProgress& progress) override;
  void LoadProgress(PlayerProgress&) override {}

  bool IsDied() const { return _isDied; }

  vx::Event<> Died; // after IsDied is set, so a save in a handler stores the death

private:
  // No guard of its own: the energy stops raising EnergyIsOver once the hero is dead.
  void Die();

  HeroEnergy* _energy = nullptr;
  HeroAnimator* _animator = nullptr;
  HeroColorInfluencer* _colorInfluencer = nullptr;
  ISoundService* _soundService = nullptr; // owned by the service container
  bool _isDied = false;
};

} // namespace voltrix
