#pragma once
// ParticleSystem: particles simulated on the CPU, each frame in scaled time (in OnFrame), within a fixed
// budget of live particles reserved at configuration: running it never allocates, and particles that
// would exceed the budget are not emitted.
//
// Playing emits `rateOverTime` particles per second (fractions carry over between frames) and `burst`
// particles at once when it starts and at the start of every further cycle of `duration` seconds.
// A looping system plays until stopped; another stops emitting after one cycle. Live particles always
// age out after their lifetime, also once stopped.
//
// Template fields (all optional):
//   "maxParticles": 64            the budget
//   "looping": true, "duration": 5, "playOnEnable": true
//   "rateOverTime": 10            particles per second
//   "burst": 0                    particles at the start of each cycle
//   "startLifetime": 1, "startSpeed": 1, "startSize": 0.1     a number, or [min, max]
//   "startColor": colour, or [colour, colour] for a range
//   "shape": "point" | {"type": "point"|"sphere"|"box"|"cone", "radius", "size": [x, y, z], "angle"}
//   "velocityOverLifetime": [x, y, z]  units per second on top of the start velocity; its z is the
//                                      depth-axis multiplier the game speeds up
//   "gravity": 0                  units per second squared, towards -y of the simulation space
//   "sizeOverLifetime": 1         size multiplier reached at the end of a particle's life
//   "colorOverLifetime": colour   colour multiplier reached at the end of a particle's life
//   "simulationSpace": "local" | "world"
//   "stretch": 0                  seconds of travel a particle is drawn along (0: a round dot; a streak
//                                      of speed x stretch units otherwise, for speed lines)
//   "seed": integer               varies the random draws (default: from the object's name)
// "playOnEnable" plays the system each time it becomes active (as at start); deactivating stops it and
// clears its particles.

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/EmitterShape.h"
#include "engine/render/Particle.h"
#include "engine/render/ValueRange.h"

namespace vx {

class ParticleSystem final : public Component {
public:
  enum class Simulation { Local, World };

  ParticleSystem();

  void Configure(ConfigReader& reader) override;
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

  // Starts emitting (with the burst) unless already emitting.
  void Play();
  // Stops emitting; live particles age out unless `clear`.
  void Stop(bool clear = false);
  void Clear();
  bool IsPlaying() const { return _emitting; }
  // Emitting, or particles still alive.
  bool IsAlive() const { return _emitting || !_particles.empty(); }

  float RateOverTime() const { return _rateOverTime; } // particles per second
  void SetRateOverTime(float particlesPerSecond) {
    _rateOverTime = particlesPerSecond < 0.0f ? 0.0f : particlesPerSecond;
  }
  std::int32_t Burst() const { return _burst; }
  void SetBurst(std::int32_t count) { _burst = count < 0 ? 0 : count; }
  const glm::vec3& VelocityOverLifetime() const { return _velocityOverLifetime; }
  void SetVelocityOverLifetime(const glm::vec3& velocity) { _velocityOverLifetime = velocity; }
  float VelocityOverLifetimeZMultiplier() const { return _velocityOverLifetime.z; }
  void SetVelocityOverLifetimeZMultiplier(float z) { _velocityOverLifetime.z = z; }

  bool Looping() const { return _looping; }
  float Duration() const { return _duration; }
  Simulation SimulationSpace() const { return _simulation; }
  // Changes the budget (allocates: call while building the object, not every frame). Drops the
  // particles beyond it.
  void SetMaxParticles(std::size_t count);
  std::size_t MaxParticles() const { return _maxParticles; }

  // For the renderer and tests: the live particles, in simulation space.
  std::span<const Particle> Particles() const { return _particles; }
  std::size_t ParticleCount() const { return _particles.size(); }
  // Simulation space to world: the object's world matrix for Local, identity for World.
  glm::mat4 SimulationToWorld() const;
  float Stretch() const { return _stretch; } // seconds
  // A particle's velocity in its simulation space: its own plus the velocity over lifetime.
  glm::vec3 VelocityOf(const Particle& particle) const { return particle.velocity + _velocityOverLifetime; }

private:
  void Simulate(float seconds);
  void Age(float seconds);
  void AgeMovingOnly(float seconds);
  void AgeChangingLook(float seconds);
  void Emit(std::int32_t count);
  void EmitOne();
  float NextRandom(); // 0..1
  glm::vec3 RandomDirection();

  // Settings
  std::size_t _maxParticles = 64;
  bool _looping = true;
  float _duration = 5.0f; // seconds per cycle
  bool _playOnEnable = true;
  float _rateOverTime = 10.0f; // particles per second
  std::int32_t _burst = 0;
  ValueRange<float> _startLifetime{1.0f}; // seconds
  ValueRange<float> _startSpeed{1.0f};    // units per second
  ValueRange<float> _startSize{0.1f};     // world units
  ValueRange<glm::vec4> _startColor{glm::vec4(1.0f)};
  EmitterShape _shape;
  glm::vec3 _velocityOverLifetime{0.0f}; // units per second
  float _gravity = 0.0f;                 // units per second squared
  float _stretch = 0.0f;                 // seconds
  float _sizeOverLifetime = 1.0f;
  glm::vec4 _colorOverLifetime{1.0f};
  Simulation _simulation = Simulation::Local;
  std::int32_t _seed = 0;
  bool _seeded = false;

  // State
  std::vector<Particle> _particles; // capacity _maxParticles, reserved once
  bool _emitting = false;
  float _cycleTime = 0.0f;   // seconds into the current cycle
  float _emitCarry = 0.0f;   // fraction of a particle owed by rate emission
  std::uint32_t _random = 1; // xorshift state, never 0
};

} // namespace vx
