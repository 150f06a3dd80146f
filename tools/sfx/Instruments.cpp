#include "tools/sfx/Instruments.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace sfx {

namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float Dt = 1.0f / SampleRate;

// The same noise on every run, so the generated files do not change from build to build.
class NoiseSource {
public:
  explicit NoiseSource(std::uint32_t seed) : _state(seed == 0 ? 1u : seed) {}
  float Next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state) / 2147483648.0f - 1.0f;
  }

private:
  std::uint32_t _state;
};

std::uint32_t SeedFor(float start) { return 0x9e3779b9u ^ static_cast<std::uint32_t>(start * 1000.0f + 0.5f); }

// Adds one sample at `index` samples from the wave's start, wrapping or dropping what lies past the end.
void Put(Wave& wave, Ending ending, long index, float value) {
  const long size = static_cast<long>(wave.samples.size());
  if (index >= size) {
    if (ending == Ending::Cut) return;
    index %= size;
  }
  wave.samples[static_cast<std::size_t>(index)] += value;
}

long IndexOf(float seconds) { return std::lround(seconds * SampleRate); }

float Envelope(float t, float length, const Timbre& timbre) {
  float level = t < timbre.attack ? t / timbre.attack : std::exp(-timbre.decay * (t - timbre.attack));
  if (t > length) level *= 1.0f - (t - length) / timbre.release;
  return level < 0.0f ? 0.0f : level;
}

} // namespace

float NoteHz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

void Note(Wave& wave, Ending ending, float start, float length, float fromHz, float toHz, float gain,
          const Timbre& timbre) {
  const long first = IndexOf(start);
  const long count = IndexOf(length + timbre.release);
  const float glide = std::log(toHz / fromHz) / (length > 0.0f ? length : 1.0f);
  std::size_t partials = timbre.partials.size(); // one past the highest partial that sounds
  while (partials > 0 && timbre.partials[partials - 1] == 0.0f)
    --partials;
  float phase = 0.0f; // cycles of the fundamental
  for (long i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) * Dt;
    const float vibrato =
        timbre.vibratoDepth != 0.0f ? 1.0f + timbre.vibratoDepth * std::sin(TwoPi * timbre.vibratoHz * t) : 1.0f;
    const float hz = (glide != 0.0f ? fromHz * std::exp(glide * (t < length ? t : length)) : fromHz) * vibrato;
    phase += hz * Dt;
    phase -= std::floor(phase);
    // The partials by the angle-addition recurrence, sin((n + 1)x) = 2 cos x sin nx - sin((n - 1)x): two
    // library calls a sample instead of one a partial, which halves the music's synthesis (the page
    // synthesises the clips as it starts).
    const float angle = TwoPi * phase;
    const float twoCos = 2.0f * std::cos(angle);
    float below = 0.0f;
    float partial = std::sin(angle);
    float value = 0.0f;
    for (std::size_t n = 0; n < partials; ++n) {
      // Partials above the Nyquist frequency would fold back as harsh tones, and so would all above them.
      if (hz * static_cast<float>(n + 1) > 0.45f * SampleRate) break;
      value += timbre.partials[n] * partial;
      const float above = twoCos * partial - below;
      below = partial;
      partial = above;
    }
    Put(wave, ending, first + i, gain * Envelope(t, length, timbre) * value);
  }
}

void Noise(Wave& wave, Ending ending, float start, float length, float gain, float brightness, float attack,
           float decay) {
  NoiseSource noise(SeedFor(start));
  const long first = IndexOf(start);
  const long count = IndexOf(length);
  // A one-pole low-pass; its complement is the bright part, mixed by `brightness`.
  const float smoothing = 0.15f;
  float low = 0.0f;
  for (long i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) * Dt;
    const float white = noise.Next();
    low += smoothing * (white - low);
    const float colour = (1.0f - brightness) * low * 3.0f + brightness * (white - low);
    const float level = t < attack ? t / attack : std::exp(-decay * (t - attack));
    const float fade = t > length - 0.01f ? (length - t) / 0.01f : 1.0f; // no click at the cut
    Put(wave, ending, first + i, gain * level * fade * colour);
  }
}

void Kick(Wave& wave, Ending ending, float start, float gain) {
  // A sine that falls quickly in pitch: the thump, audible on small speakers thanks to its second partial.
  Timbre body;
  body.partials = {1.0f, 0.25f};
  body.attack = 0.002f;
  body.decay = 14.0f;
  body.release = 0.05f;
  Note(wave, ending, start, 0.22f, 150.0f, 48.0f, gain, body);
  Noise(wave, ending, start, 0.02f, gain * 0.25f, 0.3f, 0.001f, 120.0f);
}

void Snare(Wave& wave, Ending ending, float start, float gain) {
  Timbre body;
  body.partials = {1.0f, 0.3f};
  body.attack = 0.001f;
  body.decay = 30.0f;
  Note(wave, ending, start, 0.08f, 220.0f, 180.0f, gain * 0.5f, body);
  Noise(wave, ending, start, 0.2f, gain, 0.6f, 0.001f, 18.0f);
}

void HiHat(Wave& wave, Ending ending, float start, float gain) {
  Noise(wave, ending, start, 0.06f, gain, 1.0f, 0.001f, 60.0f);
}

} // namespace sfx
