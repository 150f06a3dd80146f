#pragma once
// CameraShake: a short, fading jolt of the camera, the stand-in for the phone's vibration on machines
// without a vibration motor. Runs on real time, so it shows also while the game's clock stands still.

#include <glm/glm.hpp>

namespace voltrix::app {

class CameraShake {
public:
  static constexpr float kDuration = 0.3f;   // seconds
  static constexpr float kAmplitude = 0.12f; // world units at the start

  // Starts again from full strength.
  void Start() { _remaining = kDuration; }
  void Advance(float realSeconds);
  bool Active() const { return _remaining > 0.0f; }
  // Along the camera's own axes (x right, y up); zero when at rest.
  glm::vec3 Offset() const;

private:
  float _remaining = 0.0f; // seconds
  float _phase = 0.0f;     // seconds of shaking so far
};

} // namespace voltrix::app
