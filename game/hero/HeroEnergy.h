#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/time/TimedTask.h"
#include "game/common/ParameterFloat.h"
#include "game/services/progress/ISavedProgress.h"

namespace voltrix {

class HeroDeath;

// Owns the hero's energy and every rule that changes it: the drain in steps that grow heavier over the run,
// refills capped at the maximum (multiplied during a boost), the boost timer and the trap-zone drain.
// It decides nothing about death: it raises EnergyIsOver and HeroDeath does the rest.
class HeroEnergy final : public vx::Component, public ISavedProgressReader {
public:
  void Configure(vx::ConfigReader& config) override;
  void OnStarted() override;
  void OnFrame() override;

  // Called by the game factory right after the hero is created, before anyone reads EnergyParameter.
  void Init();
  void StartReducing() { _isStartedReducing = true; }
  void StopReducing() { _isStartedReducing = false; }
  // Whether the run's drain is running: the robot is in play (not fallen, not waiting at a window).
  bool IsReducing() const { return _isStartedReducing; }
  // A collected item's reward; multiplied by the boost ratio while a boost runs, capped at the maximum.
  void TryAdd(std::int32_t value);
  // Starts a boost; a boost already running keeps its own end.
  void StartBoosting() { _isBoosting = true; }
  // The trap-zone drain, for the caller to run on its own object: changes the energy by `value` at once and
  // then every `perTime` seconds, while less than `timeDestruction` seconds have passed and energy remains.
  vx::TimedTask EnergyChanging(std::int32_t value, float perTime, float timeDestruction);
  // Back to the starting energy after a continue; the drain multiplier is kept.
  void ResetEnergyValue();
  // Back to the starting energy and multiplier (the multiplier's schedule, once ended, is not restarted).
  void Reset();
  void LoadProgress(PlayerProgress&) override {}

  ParameterFloat& EnergyParameter() const;
  std::int32_t MaxEnergyValue() const { return _maxEnergyValue; }
  bool IsBoosting() const { return _isBoosting; }
  // Seconds the running boost has left (0 without one), and the length of a whole boost.
  float BoostTimeLeft() const { return _isBoosting ? std::max(0.0f, _durationBoosting - _elapsedTimeBoosting) : 0.0f; }
  float BoostDuration() const { return _durationBoosting; }
  float CurrentMultipleDecrease() const { return _currentMultipleDecrease; } // the drain multiplier in force

  vx::Event<> DecreasedEnergy; // before a drain step or trap change is applied
  vx::Event<> StopedBoosting;
  vx::Event<> EnergyIsOver;
  vx::Event<> EnergyIsFull;
  vx::Event<> EnergyIsNotFull;

private:
  // The drain and the boost timer run only while this is set (through StartReducing and StopReducing).
  bool _isStartedReducing = false;
  void Add(std::int32_t value);
  void DecreaseStep();
  void IncreaseEnergyConsumption();
  void StopBoosting();

  HeroDeath* _death = nullptr;
  std::int32_t _defaultEnergyValue = 100;
  std::int32_t _maxEnergyValue = 300;
  // The tuning below has no defaults: the hero template must give each a positive value.
  float _timeBetweenDecreaseEnergy = 0.0f;   // seconds between drain steps
  float _durationBoosting = 0.0f;            // seconds
  float _delayBeforeMultipleDecrease = 0.0f; // seconds between multiplier raises (and before the first)
  std::int32_t _stepDecrease = 0;            // energy per drain step at multiplier 1
  float _stepMultipleDecrease = 0.0f;
  float _maxMultipleDecrease = 0.0f; // the multiplier stops growing once above this
  std::int32_t _ratioBoosting = 0;   // refill factor during a boost
  float _startMultipleDecrease = 1.0f;
  float _currentMultipleDecrease = 0.0f;
  float _elapsedTimeBetweenDecrease = 0.0f; // seconds
  float _elapsedTimeBoosting = 0.0f;        // seconds
  std::unique_ptr<ParameterFloat> _energyParameter;
  IReadOnlyParameterFloat* _energy = nullptr; // the same object, read-only
  bool _isFullOfEnergy = false;
  bool _isBoosting = false;
  vx::ScheduleHandle _consumptionSchedule;
};

} // namespace voltrix
