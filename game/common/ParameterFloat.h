#pragma once

#include "game/common/IReadOnlyParameterFloat.h"

namespace voltrix {

// A number that never goes below 0 and raises Changed with the stored value after every Set and Add,
// also when the value stays the same. There is no upper limit here; callers cap where they need to.
class ParameterFloat final : public IReadOnlyParameterFloat {
public:
  // Raises nothing.
  explicit ParameterFloat(float value) : _value(value) {}

  float Value() const override { return _value; }
  vx::Event<float>& Changed() override { return _changed; }

  void Set(float value) {
    _value = value > 0.0f ? value : 0.0f;
    _changed.Raise(_value);
  }

  void Add(float value) {
    // Compared before adding, so an amount that would cross 0 stores exactly 0.
    _value = _value < -value ? 0.0f : _value + value;
    _changed.Raise(_value);
  }

private:
  float _value;
  vx::Event<float> _changed;
};

} // namespace voltrix
