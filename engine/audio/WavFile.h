#pragma once
// WavFile: what a RIFF/WAVE file holds, read from its "fmt " and "data" chunks. The header alone gives a
// clip's length; a sound device that decodes clips itself takes the PCM samples as they are stored.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace vx {

struct WavFormat {
  std::uint16_t encoding = 0; // 1: integer PCM
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0; // frames per second
  std::uint32_t bytesPerSecond = 0;
  std::uint16_t bitsPerSample = 0;
  std::uint32_t dataBytes = 0; // size of the "data" chunk

  // Seconds of sound; nothing when the header gives no byte rate.
  std::optional<float> Seconds() const;
};

struct WavSound {
  WavFormat format;
  std::vector<std::uint8_t> samples; // the "data" chunk: little-endian, channels interleaved
};

// The format of a RIFF/WAVE file, from its chunks up to "data"; nothing for a file that is not one or has
// no "data" chunk after its "fmt " chunk.
std::optional<WavFormat> ReadWavFormat(const std::filesystem::path& file);

// The samples of an 8- or 16-bit integer PCM file with one or two channels; nothing for any other file, and
// for a file whose "data" chunk ends early.
std::optional<WavSound> ReadPcmWav(const std::filesystem::path& file);

} // namespace vx
