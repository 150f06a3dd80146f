/*
 * Plays a one-shot scale pulse: Punch starts or restarts it, OnFrame advances it, and its end or
 * disabling restores scale 1.
 */
#include "engine/ui/UIPunch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace vx {

VX_REGISTER_COMPONENT(UIPunch);

void UIPunch::Configure(ConfigReader& reader) {
  reader.Field("peak", _peak, Positive);
  reader.Field("duration", _duration, Positive);
}

void UIPunch::Punch() {
  _elapsed = 0.0f;
  _running = true;
}

void UIPunch::OnFrame() {
  if (!_running) return;
  _elapsed += Time::Delta();
  const float t = std::min(_elapsed / _duration, 1.0f);
  // Half a sine wave: with peak 1.2 the scale is 1 at t = 0, 1.2 at 0.5 and back to about 1 at the
  // end.
  SetScale(1.0f + (_peak - 1.0f) * std::sin(t * 3.14159265f));
  if (t >= 1.0f) {
    _running = false;
    SetScale(1.0f);
  }
}

void UIPunch::OnDisabled() {
  _running = false;
  SetScale(1.0f);
}

void UIPunch::SetScale(float scale) { GetTransform().SetLocalScale({scale, scale, 1.0f}); }

} // namespace vx
