#include "engine/audio/AudioClips.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/audio/WavFile.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace vx {

namespace {

constexpr std::array<std::string_view, 3> kExtensions{".wav", ".ogg", ".mp3"};

bool IsAudioFile(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  return std::find(kExtensions.begin(), kExtensions.end(), extension) != kExtensions.end();
}

AudioClips::Clip MakeClip(const std::filesystem::path& file) {
  std::optional<float> length;
  if (file.extension() == ".wav")
    if (const std::optional<WavFormat> format = ReadWavFormat(file)) length = format->Seconds();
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
