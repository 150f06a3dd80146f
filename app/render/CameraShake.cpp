#include "app/render/CameraShake.h"

#include <algorithm>
#include <cmath>

namespace voltrix::app {

void CameraShake::Advance(float realSeconds) {
  if (_remaining <= 0.0f) return;
  _remaining = std::max(0.0f, _remaining - realSeconds);
  _phase += realSeconds;
}

glm::vec3 CameraShake::Offset() const {
  if (_remaining <= 0.0f) return glm::vec3(0.0f);
  const float strength = _remaining / kDuration;
  const float amplitude = kAmplitude * strength * strength;
  // Two unrelated frequencies so the jolt does not read as a plain wobble.
  return {amplitude * std::sin(_phase * 61.0f), amplitude * 0.7f * std::sin(_phase * 83.0f + 1.3f), 0.0f};
}

} // namespace voltrix::app
