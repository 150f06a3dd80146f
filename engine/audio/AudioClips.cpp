#include "engine/audio/AudioClips.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace vx {

namespace {

constexpr std::array<std::string_view, 3> kExtensions{".wav", ".ogg", ".mp3"};

bool IsAudioFile(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  return std::find(kExtensions.begin(), kExtensions.end(), extension) != kExtensions.end();
}

std::uint32_t ReadLittleEndian(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count; i-- > 0;)
    value = (value << 8) | bytes[i];
  return value;
}

// The playing time of a RIFF/WAVE file from its "fmt " and "data" chunks; nothing for anything else.
std::optional<float> WavLength(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[12];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  if (std::string_view(reinterpret_cast<char*>(header), 4) != "RIFF" ||
      std::string_view(reinterpret_cast<char*>(header) + 8, 4) != "WAVE")
    return std::nullopt;
  std::uint32_t bytesPerSecond = 0;
  unsigned char chunk[8];
  while (in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
    const std::string_view id(reinterpret_cast<char*>(chunk), 4);
    const std::uint32_t size = ReadLittleEndian(chunk + 4, 4);
    if (id == "data") {
      if (bytesPerSecond == 0) return std::nullopt;
      return static_cast<float>(static_cast<double>(size) / bytesPerSecond);
    }
    if (id == "fmt " && size >= 16) {
      unsigned char format[16];
      if (!in.read(reinterpret_cast<char*>(format), sizeof format)) return std::nullopt;
      bytesPerSecond = ReadLittleEndian(format + 8, 4);
      in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1u)), std::ios::cur);
      continue;
    }
    in.seekg(static_cast<std::streamoff>(size + (size & 1u)), std::ios::cur); // chunks are padded to even sizes
  }
  return std::nullopt;
}

AudioClips::Clip MakeClip(const std::filesystem::path& file) {
  const std::optional<float> length = file.extension() == ".wav" ? WavLength(file) : std::nullopt;
  return std::make_shared<const AudioClip>(file.stem().string(), file, length);
}

const std::filesystem::path& AssetsRoot() { return Engine::Current().Config().assetsDirectory; }

} // namespace

std::vector<AudioClips::Clip> AudioClips::LoadFolder(std::string_view folder) {
  const std::filesystem::path directory = AssetsRoot() / folder;
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error))
    if (entry.is_regular_file() && IsAudioFile(entry.path())) files.push_back(entry.path());
  if (error) {
    Log::Error("audio clips: cannot read the folder " + directory.string() + ": " + error.message());
    return {};
  }
  std::sort(files.begin(), files.end(),
            [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
  std::vector<Clip> clips;
  clips.reserve(files.size());
  for (const auto& file : files)
    clips.push_back(MakeClip(file));
  return clips;
}

AudioClips::Clip AudioClips::Load(std::string_view path) {
  const std::filesystem::path base = AssetsRoot() / path;
  if (IsAudioFile(base) && std::filesystem::is_regular_file(base)) return MakeClip(base);
  for (std::string_view extension : kExtensions) {
    std::filesystem::path file = base;
    file += extension;
    if (std::filesystem::is_regular_file(file)) return MakeClip(file);
  }
  return nullptr;
}

} // namespace vx
