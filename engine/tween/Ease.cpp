/*
 * Maps linear progress to eased progress with one formula per curve; t is not clamped.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace vx {

float EaseProgress(Ease ease, float t) {
  switch (ease) {
  case Ease::Linear: return t;
  case Ease::InQuad: return t * t;
  case Ease::OutQuad: return t * (2.0f - t);
  // Two parabolas meeting at 0.5: 0.25 gives 0.125, 0.75 gives 0.875.
  case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
  case Ease::InOutSine: return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
  }
  return t;
}

} // namespace vx
