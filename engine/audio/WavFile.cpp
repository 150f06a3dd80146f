/*
 * Reads WAV files in two depths that share ReadHeader: ReadWavFormat stops at the header, while
 * ReadPcmWav goes on from the same stream position to load the samples. A file that cannot be
 * opened fails at the first read and gives nothing.
 */
#include "engine/audio/WavFile.h"

#include <fstream>
#include <string_view>

namespace vx {

namespace {

// Goes from the last byte to the first, so the last ends up highest: 0x10 0x27 gives 0x2710, or
// 10000.
std::uint32_t ReadLittleEndian(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count; i-- > 0;)
    value = (value << 8) | bytes[i];
  return value;
}

// Walks the chunks up to "data" and leaves `in` at the first sample.
std::optional<WavFormat> ReadHeader(std::ifstream& in) {
  unsigned char header[12];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  // Bytes 4 to 7, the RIFF size, are not checked.
  if (std::string_view(reinterpret_cast<char*>(header), 4) != "RIFF" ||
      std::string_view(reinterpret_cast<char*>(header) + 8, 4) != "WAVE")
    return std::nullopt;
  std::optional<WavFormat> format;
  unsigned char chunk[8];
  while (in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
    const std::string_view id(reinterpret_cast<char*>(chunk), 4);
    const std::uint32_t size = ReadLittleEndian(chunk + 4, 4);
    if (id == "data") {
      // Without a format the samples cannot be interpreted, so "fmt " must come before "data".
      if (!format) return std::nullopt;
      format->dataBytes = size;
      return format;
    }
    if (id == "fmt " && size >= 16) {
      unsigned char fields[16];
      if (!in.read(reinterpret_cast<char*>(fields), sizeof fields)) return std::nullopt;
      format = WavFormat{.encoding = static_cast<std::uint16_t>(ReadLittleEndian(fields, 2)),
                         .channels = static_cast<std::uint16_t>(ReadLittleEndian(fields + 2, 2)),
                         .sampleRate = ReadLittleEndian(fields + 4, 4),
                         .bytesPerSecond = ReadLittleEndian(fields + 8, 4),
                         .bitsPerSample = static_cast<std::uint16_t>(ReadLittleEndian(fields + 14, 2))};
      // Only 16 bytes were read, so the rest of a longer chunk is skipped: 2 bytes for a size of
      // 18, none for 16.
      in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1u)), std::ios::cur);
      continue;
    }
    in.seekg(static_cast<std::streamoff>(size + (size & 1u)), std::ios::cur); // chunks are padded to even sizes
  }
  return std::nullopt;
}

} // namespace

std::optional<float> WavFormat::Seconds() const {
  if (bytesPerSecond == 0) return std::nullopt;
  // Divided as doubles, because a float cannot hold every byte count above 2^24. For example,
  // 176400 bytes at 88200 per second give 2 seconds.
  return static_cast<float>(static_cast<double>(dataBytes) / bytesPerSecond);
}

std::optional<WavFormat> ReadWavFormat(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return ReadHeader(in);
}

std::optional<WavSound> ReadPcmWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::optional<WavFormat> format = ReadHeader(in);
  if (!format || format->encoding != 1 || format->sampleRate == 0) return std::nullopt;
  if (format->channels != 1 && format->channels != 2) return std::nullopt;
  if (format->bitsPerSample != 8 && format->bitsPerSample != 16) return std::nullopt;
  WavSound sound{*format, std::vector<std::uint8_t>(format->dataBytes)};
  // Relies on ReadHeader having left the stream at the first sample; a short read fails as a
  // whole.
  if (!in.read(reinterpret_cast<char*>(sound.samples.data()), static_cast<std::streamsize>(sound.samples.size())))
    return std::nullopt;
  return sound;
}

} // namespace vx
