/*
 * Finishes a synthesised wave and stores it as a WAV file. Master works in place on the complete
 * mix and leaves it within the range that WriteWav can encode, for peaks up to 1. WriteWav fills a
 * temporary file and moves it over the target only once all bytes are flushed, so a failed write
 * leaves an existing target as it was.
 */
#include "tools/sfx/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

namespace sfx {

namespace {

void PutU32(std::ofstream& out, std::uint32_t v) {
  // Low byte first, as RIFF requires, whatever the byte order of the host.
  const char bytes[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                         static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
  out.write(bytes, 4);
}

void PutU16(std::ofstream& out, std::uint16_t v) {
  const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
  out.write(bytes, 2);
}

} // namespace

void Master(Wave& wave, float peak) {
  float loudest = 0.0f;
  for (float& s : wave.samples) {
    s = std::tanh(s);
    loudest = std::max(loudest, std::fabs(s));
  }
  // A silent wave stays silent; dividing by its zero peak would give no usable gain.
  if (loudest <= 0.0f) return;
  const float gain = peak / loudest;
  for (float& s : wave.samples)
    s *= gain;
}

bool WriteWav(const Wave& wave, const std::filesystem::path& file) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(wave.samples.size() * 2);
  // A name of this run's own: two builds writing the same clip at once must not share a half-written file.
  std::filesystem::path temporary = file;
  temporary += "." + std::to_string(std::random_device{}()) + ".tmp";
  bool written = false;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    PutU32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    PutU32(out, 16); // format chunk size
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, SampleRate);
    PutU32(out, SampleRate * 2); // bytes per second
    PutU16(out, 2);              // bytes per frame
    PutU16(out, 16);             // bits per sample
    out.write("data", 4);
    PutU32(out, dataBytes);
    for (float s : wave.samples) {
      const float clamped = std::clamp(s, -1.0f, 1.0f);
      // Going through int16_t keeps the sign bits: -1.0 becomes -32767, stored as 0x8001.
      PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767.0f))));
    }
    if (out.flush()) written = true;
  }
  // The stream is closed by now, as some platforms refuse to rename an open file.
  std::error_code renameError;
  if (written) std::filesystem::rename(temporary, file, renameError);
  const bool replaced = written && !renameError;
  std::error_code ignored;
  if (!replaced) std::filesystem::remove(temporary, ignored);
  return replaced;
}

} // namespace sfx
