#pragma once
// A mono sound being synthesised: float samples in -1..1 at a fixed rate.

#include <filesystem>
#include <vector>

namespace sfx {

inline constexpr int SampleRate = 22050; // samples per second, mono

struct Wave {
  std::vector<float> samples;

  explicit Wave(float seconds) : samples(static_cast<std::size_t>(seconds * SampleRate), 0.0f) {}
  float Seconds() const { return static_cast<float>(samples.size()) / SampleRate; }
};

// Tames peaks with a soft curve, then scales so the loudest sample reaches `peak`.
void Master(Wave& wave, float peak);

// 16-bit PCM mono RIFF file. Written beside the target under a temporary name and renamed over it, so a
// reader (or a second build generating the same file) never sees half a file. Returns false when the file
// cannot be written.
bool WriteWav(const Wave& wave, const std::filesystem::path& file);

} // namespace sfx
