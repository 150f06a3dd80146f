#include "game/hero/HeroEnergy.h"

#include <cassert>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/time/Time.h"
#include "game/hero/HeroDeath.h"

namespace voltrix {

VX_REGISTER_COMPONENT(HeroEnergy);

namespace {
// The near-full band, below the maximum: full above max - 15, not full strictly between max - 20 and max - 10.
// The two overlap, so one drain step can raise EnergyIsFull and then EnergyIsNotFull.
constexpr float FullMargin = 15.0f;
constexpr float NotFullUpperMargin = 10.0f;
constexpr float NotFullLowerMargin = 20.0f;
} // namespace

void HeroEnergy::Configure(vx::ConfigReader& config) {
  config.Reference("_death", _death);
  config.Field("_defaultEnergyValue", _defaultEnergyValue);
  config.Field("_maxEnergyValue", _maxEnergyValue);
  config.Field("_timeBetweenDecreaseEnergy", _timeBetweenDecreaseEnergy, vx::Positive);
  config.Field("_durationBoosting", _durationBoosting, vx::Positive);
  config.Field("_delayBeforeMultipleDecrease", _delayBeforeMultipleDecrease, vx::Positive);
  config.Field("_stepDecrease", _stepDecrease, vx::Positive);
  config.Field("_stepMultipleDecrease", _stepMultipleDecrease, vx::Positive);
  config.Field("_maxMultipleDecrease", _maxMultipleDecrease, vx::Positive);
  config.Field("_ratioBoosting", _ratioBoosting, vx::Positive);
  config.Field("_startMultipleDecrease", _startMultipleDecrease);
}

void HeroEnergy::Init() {
  _currentMultipleDecrease = _startMultipleDecrease;
  _energyParameter = std::make_unique<ParameterFloat>(static_cast<float>(_defaultEnergyValue));
  _energy = _energyParameter.get();
}

void HeroEnergy::OnStarted() {
  // The consumption grows on its own clock from the first frame, whether or not the drain is on.
  _consumptionSchedule = ScheduleRepeating([this] { IncreaseEnergyConsumption(); }, _delayBeforeMultipleDecrease,
                                           _delayBeforeMultipleDecrease);
}

void HeroEnergy::OnFrame() {
  if (!_isStartedReducing || _death->IsDied()) return;

  _elapsedTimeBetweenDecrease += vx::Time::Delta();
  if (_elapsedTimeBetweenDecrease > _timeBetweenDecreaseEnergy) DecreaseStep();

  if (!_isBoosting) return;
  _elapsedTimeBoosting += vx::Time::Delta();
  if (_elapsedTimeBoosting > _durationBoosting) StopBoosting();
}

void HeroEnergy::DecreaseStep() {
  DecreasedEnergy.Raise();
  _energyParameter->Add(-(_currentMultipleDecrease * static_cast<float>(_stepDecrease)));
  const float value = _energy->Value();
  const float max = static_cast<float>(_maxEnergyValue);
  // HeroDeath handles this at once; the rest of the step still runs.
  if (value <= 0.0f) EnergyIsOver.Raise();
  if (value > max - FullMargin) {
    EnergyIsFull.Raise();
    _isFullOfEnergy = true;
  }
  if (_isFullOfEnergy && value < max - NotFullUpperMargin && value > max - NotFullLowerMargin) {
    EnergyIsNotFull.Raise();
    _isFullOfEnergy = false;
  }
  // The time beyond the interval is dropped, not carried over.
  _elapsedTimeBetweenDecrease = 0.0f;
}

void HeroEnergy::TryAdd(std::int32_t value) {
  if (_isBoosting) value *= _ratioBoosting;
  Add(value);
}

void HeroEnergy::Add(std::int32_t value) {
  // A refill that lands exactly on the maximum is capped too; refills never raise the near-full events.
  if (_energy->Value() + static_cast<float>(value) < static_cast<float>(_maxEnergyValue))
    _energyParameter->Add(static_cast<float>(value));
  else
    _energyParameter->Set(static_cast<float>(_maxEnergyValue));
}

void HeroEnergy::IncreaseEnergyConsumption() {
  // Not clamped: it ends at the first value above the maximum and stays there.
  _currentMultipleDecrease += _stepMultipleDecrease;
  if (_currentMultipleDecrease > _maxMultipleDecrease) CancelSchedule(_consumptionSchedule);
}

void HeroEnergy::StopBoosting() {
  _isBoosting = false;
  StopedBoosting.Raise();
  _elapsedTimeBoosting = 0.0f;
}

vx::TimedTask HeroEnergy::EnergyChanging(std::int32_t value, float perTime, float timeDestruction) {
  // Starts as if a whole period had passed, so the first change happens at once.
  float elapsedTimeOfEnergyDecrease = perTime;
  float elapsedTimeOfInfluence = 0.0f;
  while (_energy->Value() > 0.0f && elapsedTimeOfInfluence < timeDestruction) {
    if (elapsedTimeOfEnergyDecrease >= perTime) {
      DecreasedEnergy.Raise();
      _energyParameter->Add(static_cast<float>(value));
      elapsedTimeOfEnergyDecrease = 0.0f;
    }
    elapsedTimeOfEnergyDecrease += vx::Time::Delta();
    elapsedTimeOfInfluence += vx::Time::Delta();
    co_await vx::NextFrame{};
  }
}

void HeroEnergy::ResetEnergyValue() { _energyParameter->Set(static_cast<float>(_defaultEnergyValue)); }

void HeroEnergy::Reset() {
  _currentMultipleDecrease = _startMultipleDecrease;
  _energyParameter->Set(static_cast<float>(_defaultEnergyValue));
}

ParameterFloat& HeroEnergy::EnergyParameter() const {
  assert(_energyParameter && "HeroEnergy::Init runs right after the hero is created");
  return *_energyParameter;
}

} // namespace voltrix
