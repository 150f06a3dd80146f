#pragma once

#include "engine/core/Component.h"
#include "engine/time/TimedTask.h"

namespace vx {
class Transform;
}

namespace voltrix {

// Grows the shadow under the robot while it flies on a boost and shrinks it back afterwards.
// Only the x scale is tested, so the last step may pass a bound by one frame's change; a stopped task
// leaves the scale where it is and the next one continues from there.
class HeroShadow final : public vx::Component {
public:
  void Configure(vx::ConfigReader& config) override;

  // Timed tasks for the caller to run; the first step happens at once.
  vx::TimedTask Increase();
  vx::TimedTask Decrease();

private:
  void ScaleBy(float change);

  float _speedScaling = 0.0f; // scale units per second
  float _minValue = 0.0f;     // x scale at rest
  float _maxValue = 0.0f;     // x scale in flight
  vx::Transform* _holder = nullptr;
};

} // namespace voltrix
