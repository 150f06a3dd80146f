#pragma once
// Clock: scaled and unscaled frame time, the time scale and the frame counter.
// Engine::Frame is the only writer; everyone else reads through Time.

#include <cstdint>

namespace vx {

class Clock {
public:
  static constexpr float PhysicsStep = 0.02f; // seconds of scaled time per physics step

  float Delta() const { return _inPhysicsStep ? PhysicsStep : _delta; }
  float UnscaledDelta() const { return _unscaledDelta; }
  float Scale() const { return _scale; }
  void SetScale(float scale) { _scale = scale < 0.0f ? 0.0f : scale; }
  double ScaledTime() const { return _scaledTime; }
  double UnscaledTime() const { return _unscaledTime; }
  std::uint64_t FrameCount() const { return _frameCount; }

  // Engine only.
  void BeginFrame(float unscaledDelta);
  // Physics steps due this frame; consumes them from the accumulator.
  int TakePhysicsSteps();
  void SetInPhysicsStep(bool inStep) { _inPhysicsStep = inStep; }
  // The next physics step falls a whole step from now: a run played again from its first frame steps at the
  // same frames as the run it was recorded from, whatever time went before it.
  void RestartPhysicsPhase() { _physicsAccumulator = 0.0; }

private:
  float _delta = 0.0f;
  float _unscaledDelta = 0.0f;
  float _scale = 1.0f;
  double _scaledTime = 0.0;
  double _unscaledTime = 0.0;
  double _physicsAccumulator = 0.0;
  std::uint64_t _frameCount = 0;
  bool _inPhysicsStep = false;
};

} // namespace vx
