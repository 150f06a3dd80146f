/*
 * Scales its object every frame along a curve that depends only on the time since Play. Play
 * resets the clock and shows the object, and OnFrame adds unscaled time and applies ScaleAt, which
 * holds the whole curve.
 */
#include "game/ui/widgets/BadgePop.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace voltrix {

VX_REGISTER_COMPONENT(BadgePop);

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kStartScale = 0.3f;
constexpr float kBreathPeriod = 1.2f; // seconds
} // namespace

void BadgePop::Configure(vx::ConfigReader& reader) {
  reader.Field("_duration", _duration, vx::Positive);
  reader.Field("_overshoot", _overshoot, vx::Positive);
  reader.Field("_breath", _breath, vx::NotNegative);
}

void BadgePop::Play() {
  _elapsed = 0.0f;
  Owner().SetActive(true);
  // Applied at once so the object does not appear at its previous size before the next OnFrame.
  const float scale = ScaleAt(0.0f);
  GetTransform().SetLocalScale({scale, scale, 1.0f});
}

bool BadgePop::Playing() const { return Owner().ActiveInHierarchy(); }

float BadgePop::ScaleAt(float elapsed) const {
  if (elapsed < _duration) {
    // Up to the overshoot in the first 60 %, then down to full size.
    const float t = elapsed / _duration;
    // Quarter sine waves, so the two parts meet: with the defaults 0.3 at t = 0, 1.3 at t = 0.6,
    // 1.0 at t = 1.
    if (t < 0.6f) return kStartScale + (_overshoot - kStartScale) * std::sin(t / 0.6f * kPi * 0.5f);
    return _overshoot + (1.0f - _overshoot) * std::sin((t - 0.6f) / 0.4f * kPi * 0.5f);
  }
  return 1.0f + _breath * std::sin((elapsed - _duration) / kBreathPeriod * 2.0f * kPi);
}

void BadgePop::OnFrame() {
  _elapsed += vx::Time::UnscaledDelta();
  const float scale = ScaleAt(_elapsed);
  GetTransform().SetLocalScale({scale, scale, 1.0f});
}

} // namespace voltrix
