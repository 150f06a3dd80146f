#include "engine/time/Clock.h"

namespace vx {

void Clock::BeginFrame(float unscaledDelta) {
  ++_frameCount; // the only place this is incremented
  _unscaledDelta = unscaledDelta;
  _delta = unscaledDelta * _scale;
  _unscaledTime += unscaledDelta;
  _scaledTime += _delta;
  _physicsAccumulator += _delta;
}

int Clock::TakePhysicsSteps() {
  // A hair of tolerance keeps 0.02 s frames from losing a step to rounding.
  constexpr double tolerance = 1e-7;
  int steps = 0;
  while (_physicsAccumulator + tolerance >= PhysicsStep) {
    _physicsAccumulator -= PhysicsStep;
    ++steps;
  }
  if (_physicsAccumulator < 0.0) _physicsAccumulator = 0.0;
  return steps;
}

} // namespace vx
