/*
 * Scales the holder a little each frame through two coroutine loops, one per direction; the
 * holder's current scale is the only record of progress.
 */
#include "game/hero/HeroShadow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace voltrix {

VX_REGISTER_COMPONENT(HeroShadow);

void HeroShadow::Configure(vx::ConfigReader& config) {
  config.Field("_speedScaling", _speedScaling, vx::Positive);
  config.Field("_minValue", _minValue);
  config.Field("_maxValue", _maxValue);
  config.Reference("_holder", _holder);
  // Equal bounds fail too, since the test asks for strictly less.
  if (!(_minValue < _maxValue)) config.Fail("_maxValue", "expected a value above _minValue");
}

vx::TimedTask HeroShadow::Increase() {
  while (_holder->LocalScale().x < _maxValue) {
    // At speed 2 and a 0.05 s frame, one step adds 0.1.
    ScaleBy(_speedScaling * vx::Time::Delta());
    co_await vx::NextFrame{};
  }
}

vx::TimedTask HeroShadow::Decrease() {
  while (_holder->LocalScale().x > _minValue) {
    ScaleBy(-_speedScaling * vx::Time::Delta());
    co_await vx::NextFrame{};
  }
}

void HeroShadow::ScaleBy(float change) {
  // The shadow lies flat: its width (x) and depth (z) change, its height (y) stays.
  glm::vec3 scale = _holder->LocalScale();
  // Both axes get the same amount, so their difference stays, not their ratio.
  scale.x += change;
  scale.z += change;
  _holder->SetLocalScale(scale);
}

} // namespace voltrix
