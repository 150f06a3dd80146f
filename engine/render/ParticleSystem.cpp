/*
 * Simulates particles from template settings to the list the renderer reads. Each frame OnFrame
 * passes the scaled delta to Simulate, which first ages, moves and removes live particles, then
 * emits new ones by rate and by burst. Configure must come first because it sets the budget and
 * seed, then OnCreated, which prepares the random state that every emission draws from. All paths
 * share _particles, whose size stays within _maxParticles so that adding never reallocates.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/platform/ContentReader.h"
#include "engine/platform/Json.h"
#include "engine/render/NameId.h"
#include "engine/render/RenderScene.h"
#include "engine/time/Time.h"

namespace vx {

VX_REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr std::int32_t kMaxBudget = 100000; // particles; larger is taken for a typo
constexpr float kMinLifetime = 1e-4f;       // seconds

// A single number becomes a range with equal bounds, and [2, 5] gives 3.5 for a draw of 0.5. An
// absent field keeps the current range.
void ReadRange(ConfigReader& reader, const char* field, ValueRange<float>& out) {
  const Json* v = reader.Raw(field);
  if (v == nullptr) return;
  float single = 0.0f;
  if (ReadJsonValue(*v, single)) {
    out = ValueRange<float>(single);
    return;
  }
  float low = 0.0f;
  float high = 0.0f;
  if (!v->is_array() || v->size() != 2 || !ReadJsonValue((*v)[0], low) || !ReadJsonValue((*v)[1], high))
    reader.Fail(field, "expected a number or [min, max]");
  out = ValueRange<float>(low, high);
}

void ReadColorRange(ConfigReader& reader, const char* field, ValueRange<glm::vec4>& out) {
  const Json* v = reader.Raw(field);
  if (v == nullptr) return;
  // The whole value is tried as one colour first, since a colour can itself be an array.
  if (auto single = ParseColor(*v)) {
    out = ValueRange<glm::vec4>(*single);
    return;
  }
  if (v->is_array() && v->size() == 2) {
    auto low = ParseColor((*v)[0]);
    auto high = ParseColor((*v)[1]);
    if (low && high) {
      out = ValueRange<glm::vec4>(*low, *high);
      return;
    }
  }
  reader.Fail(field, "expected a colour or [colour, colour]");
}

// A plain name sets only the kind and leaves radius, size and angle as they were; the object form
// can set them all.
void ReadShape(ConfigReader& reader, EmitterShape& out) {
  const auto kind = [&out](FieldReader& at, const char* field) {
    at.Enum(field, out.kind,
            {{"point", EmitterShape::Kind::Point},
             {"sphere", EmitterShape::Kind::Sphere},
             {"box", EmitterShape::Kind::Box},
             {"cone", EmitterShape::Kind::Cone}});
  };
  const Json* v = reader.Raw("shape");
  if (v == nullptr) return;
  if (v->is_string()) {
    kind(reader, "shape");
    return;
  }
  if (!v->is_object()) reader.Fail("shape", "expected a shape name or a shape object");
  reader.Object("shape", [&](ContentReader& shape) {
    kind(shape, "type");
    shape.Field("radius", out.radius);
    shape.Field("angle", out.angle);
    shape.Field("size", out.size);
  });
}

} // namespace

ParticleSystem::ParticleSystem() { _particles.reserve(_maxParticles); }

void ParticleSystem::Configure(ConfigReader& reader) {
  std::int32_t budget = static_cast<std::int32_t>(_maxParticles);
  reader.Field("maxParticles", budget, InRange{0, kMaxBudget});
  reader.Field("looping", _looping);
  // Must stay above zero: with a duration of 0 the loop in Simulate would take steps of 0 and
  // never end for a looping system.
  reader.Field("duration", _duration, Positive);
  reader.Field("playOnEnable", _playOnEnable);
  reader.Field("rateOverTime", _rateOverTime, NotNegative);
  reader.Field("burst", _burst, NotNegative);
  ReadRange(reader, "startLifetime", _startLifetime);
  ReadRange(reader, "startSpeed", _startSpeed);
  ReadRange(reader, "startSize", _startSize);
  ReadColorRange(reader, "startColor", _startColor);
  ReadShape(reader, _shape);
  reader.Field("velocityOverLifetime", _velocityOverLifetime);
  reader.Field("gravity", _gravity);
  reader.Field("sizeOverLifetime", _sizeOverLifetime);
  reader.Color("colorOverLifetime", _colorOverLifetime);
  reader.Enum("simulationSpace", _simulation, {{"local", Simulation::Local}, {"world", Simulation::World}});
  reader.Field("stretch", _stretch, vx::NotNegative);
  // Kept apart from the value so that an explicit seed of 0 still counts as given.
  _seeded = reader.Raw("seed") != nullptr;
  reader.Field("seed", _seed);
  SetMaxParticles(static_cast<std::size_t>(budget));
}

// Without a seed, objects of the same name draw the same sequence. Zero is replaced because
// xorshift would stay at zero forever.
void ParticleSystem::OnCreated() {
  const std::int32_t seed = _seeded ? _seed : NameId(Owner().Name());
  _random = static_cast<std::uint32_t>(seed) ^ 0x9E3779B9u;
  if (_random == 0) _random = 1;
}

void ParticleSystem::OnEnabled() {
  Engine::Current().RenderModel().Add(*this);
  if (_playOnEnable) Play();
}

void ParticleSystem::OnDisabled() {
  Engine::Current().RenderModel().Remove(*this);
  // Also clears _emitting; otherwise Play would return early on the next enable and skip the
  // burst.
  Stop(true);
}

void ParticleSystem::OnFrame() { Simulate(Time::Delta()); }

// Resets the cycle and the carry but keeps particles still alive from an earlier run. This burst
// is the first cycle's; Simulate emits those of later cycles.
void ParticleSystem::Play() {
  if (_emitting) return;
  _emitting = true;
  _cycleTime = 0.0f;
  _emitCarry = 0.0f;
  Emit(_burst);
}

void ParticleSystem::Stop(bool clear) {
  _emitting = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::SetMaxParticles(std::size_t count) {
  _maxParticles = count;
  // Cuts from the end of the list, which is not sorted by age because removal moves particles
  // around.
  if (_particles.size() > count) _particles.resize(count);
  _particles.reserve(count);
}

glm::mat4 ParticleSystem::SimulationToWorld() const {
  return _simulation == Simulation::Local ? GetTransform().WorldMatrix() : glm::mat4(1.0f);
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0.0f) return;
  // Ageing comes before emission, so new particles keep age 0 and their start position until the
  // next frame.
  Age(seconds);
  float remaining = seconds;
  while (_emitting && remaining > 0.0f) {
    // Splits the frame where a cycle ends. With duration 1, rate 10, no burst, 0.75 s into the
    // cycle and a 0.5 s frame, the first 0.25 s owes 2.5 and emits 2; the next cycle's 0.25 s adds
    // 2.5 to the carried 0.5 and emits 3.
    const float step = std::min(remaining, _duration - _cycleTime);
    _emitCarry += _rateOverTime * step;
    const float whole = std::floor(_emitCarry);
    // The whole part is taken off even when the budget is full, so particles that found no room
    // are not made up later.
    _emitCarry -= whole;
    Emit(static_cast<std::int32_t>(whole));
    _cycleTime += step;
    remaining -= step;
    if (_cycleTime < _duration) break;
    if (!_looping) {
      _emitting = false;
      break;
    }
    _cycleTime = 0.0f;
    Emit(_burst);
  }
}

void ParticleSystem::Age(float seconds) {
  // Most systems keep their particles' size and colour and have no gravity (the road's speed lines, a few
  // hundred of them): those only move. The general step would leave the same values to the bit.
  const bool changesLook = _sizeOverLifetime != 1.0f || _colorOverLifetime != glm::vec4(1.0f) || _gravity != 0.0f;
  // A new setting that only AgeChangingLook applies must also join the test above, or it has no
  // effect on systems with default looks.
  if (changesLook)
    AgeChangingLook(seconds);
  else
    AgeMovingOnly(seconds);
}

void ParticleSystem::AgeMovingOnly(float seconds) {
  const glm::vec3 drift = _velocityOverLifetime;
  for (std::size_t i = 0; i < _particles.size();) {
    Particle& p = _particles[i];
    p.age += seconds;
    if (p.age >= p.lifetime) {
      p = _particles.back(); // order does not matter to the renderer
      _particles.pop_back();
      // The index stays put, because the particle moved into this slot has not been aged yet.
      continue;
    }
    p.position += (p.velocity + drift) * seconds;
    ++i;
  }
}

void ParticleSystem::AgeChangingLook(float seconds) {
  for (std::size_t i = 0; i < _particles.size();) {
    Particle& p = _particles[i];
    p.age += seconds;
    if (p.age >= p.lifetime) {
      p = _particles.back();
      _particles.pop_back();
      continue;
    }
    // Gravity builds up in the stored velocity, while velocity over lifetime is added at each step
    // only, so changing it affects live particles at once.
    p.velocity.y -= _gravity * seconds;
    p.position += (p.velocity + _velocityOverLifetime) * seconds;
    const float t = p.age / p.lifetime;
    // Worked out from the start value each time, so the factor does not compound. With a start
    // size of 0.2 and a multiplier of 0, a particle halfway through its life is 0.1 across.
    p.size = p.startSize * (1.0f + (_sizeOverLifetime - 1.0f) * t);
    p.color = p.startColor * (glm::vec4(1.0f) + (_colorOverLifetime - glm::vec4(1.0f)) * t);
    ++i;
  }
}

// A count of zero or less emits nothing. At a full budget the rest is dropped and live particles
// are not replaced.
void ParticleSystem::Emit(std::int32_t count) {
  for (std::int32_t i = 0; i < count && _particles.size() < _maxParticles; ++i)
    EmitOne();
}

void ParticleSystem::EmitOne() {
  glm::vec3 position{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
  switch (_shape.kind) {
  case EmitterShape::Kind::Point: direction = RandomDirection(); break;
  case EmitterShape::Kind::Sphere:
    direction = RandomDirection();
    // The cube root spreads positions evenly through the volume: a draw of 0.125 lands at half the
    // radius, which encloses an eighth of the sphere.
    position = direction * (_shape.radius * std::cbrt(NextRandom()));
    break;
  case EmitterShape::Kind::Box:
    position = (glm::vec3(NextRandom(), NextRandom(), NextRandom()) - 0.5f) * _shape.size;
    break;
  case EmitterShape::Kind::Cone: {
    const float around = 2.0f * std::numbers::pi_v<float> * NextRandom();
    // The square root spreads positions evenly over the disc: a draw of 0.25 lands at half the
    // radius. With an angle of 25 degrees, that particle tilts by 12.5.
    const float out = std::sqrt(NextRandom());
    const float tilt = glm::radians(_shape.angle) * out; // the rim leans out the most
    const glm::vec2 radial{std::cos(around), std::sin(around)};
    position = glm::vec3(radial * (_shape.radius * out), 0.0f);
    direction = glm::vec3(radial * std::sin(tilt), std::cos(tilt));
    break;
  }
  }
  // World particles are placed once here and stay behind when the object moves. The direction is
  // only rotated, so the object's scale does not change the speed.
  if (_simulation == Simulation::World) {
    const Transform& t = GetTransform();
    position = t.TransformPoint(position);
    direction = t.Rotation() * direction;
  }
  Particle p;
  p.position = position;
  // Each range takes its own draw even when constant, so turning a constant into a range leaves
  // the other values of a seeded sequence unchanged.
  p.velocity = direction * _startSpeed.At(NextRandom());
  // A configured lifetime of zero or less becomes this minimum, and the particle goes at the next
  // ageing step of at least that length.
  p.lifetime = std::max(_startLifetime.At(NextRandom()), kMinLifetime);
  p.startSize = p.size = _startSize.At(NextRandom());
  // One draw blends all four channels together, so colours lie on the line between the two bounds.
  p.startColor = p.color = _startColor.At(NextRandom());
  _particles.push_back(p);
}

float ParticleSystem::NextRandom() {
  // xorshift32: the system's own sequence, so particles never disturb the game's shared generator.
  _random ^= _random << 13;
  _random ^= _random >> 17;
  _random ^= _random << 5;
  // Keeps the top 24 bits, which a float holds exactly, so the result can be 0 but stays below 1.
  return static_cast<float>(_random >> 8) * (1.0f / 16777216.0f);
}

glm::vec3 ParticleSystem::RandomDirection() {
  // An even draw of z with an even angle covers the sphere evenly, where two even angles would
  // crowd the poles. For z = 0.6, r is 0.8 and the direction has length 1.
  const float z = 2.0f * NextRandom() - 1.0f;
  const float around = 2.0f * std::numbers::pi_v<float> * NextRandom();
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(around), r * std::sin(around), z};
}

} // namespace vx
