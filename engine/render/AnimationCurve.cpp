/*
 * Finds a curve's value at a time by blending the two keys around it.
 */
#include "engine/render/AnimationCurve.h"

#include <algorithm>

namespace vx {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The time is now strictly between the first and last key, so next has a key before it and is
  // not the end.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& a = *(next - 1);
  const Key& b = *next;
  float u = (time - a.time) / (b.time - a.time);
  // A quarter of the way, u = 0.25, becomes 0.15625; 0, 0.5 and 1 stay as they are.
  if (interpolation == Interpolation::Smooth) u = u * u * (3.0f - 2.0f * u);
  return a.value + (b.value - a.value) * u;
}

} // namespace vx
