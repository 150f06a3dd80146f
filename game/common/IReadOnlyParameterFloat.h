#pragma once

#include "engine/core/Event.h"

namespace voltrix {

// An observable number seen from outside: its value and the event raised after every change.
// Only the owner of the ParameterFloat behind it can change the value.
class IReadOnlyParameterFloat {
public:
  virtual ~IReadOnlyParameterFloat() = default;

  virtual float Value() const = 0;
  // Raised with the new value after every change; subscribe and unsubscribe through it.
  virtual vx::Event<float>& Changed() = 0;
};

} // namespace voltrix
