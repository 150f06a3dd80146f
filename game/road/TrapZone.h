#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace voltrix {

class TrapZoneAnimator;

// A pad on a road section that drains the hero's energy for a while after contact. The hero applies the
// drain: the first tick at once, then one every PerTime seconds for InfluenceTime seconds.
class TrapZone final : public vx::Component {
public:
  void Configure(vx::ConfigReader& config) override;

  TrapZoneAnimator& Animator() const { return *_animator; }
  std::int32_t EnergyValue() const { return _energyValue; } // energy removed per tick
  float PerTime() const { return _perTime; }                // seconds between ticks
  float InfluenceTime() const { return _influenceTime; }    // seconds the drain lasts

private:
  TrapZoneAnimator* _animator = nullptr;
  std::int32_t _energyValue = 0;
  float _perTime = 0.0f;       // seconds
  float _influenceTime = 0.0f; // seconds
};

} // namespace voltrix
