/*
 * Finds sound files under the two asset roots and wraps each in a clip that holds its name, path
 * and, for a readable WAV header, its length. Both loaders walk the roots in the order AssetRoots
 * gives them, so a generated file wins over a packaged one.
 */
#include "engine/audio/AudioClips.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "engine/audio/WavFile.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace vx {

namespace {

// Order matters to FileOfClip: with both Theme.wav and Theme.ogg in one folder, "Theme" finds the
// .wav.
constexpr std::array<std::string_view, 3> kExtensions{".wav", ".ogg", ".mp3"};

bool IsAudioFile(const std::filesystem::path& file) {
  // The extension keeps its dot and is compared by case, so "a.WAV" does not count as a sound.
  const std::string extension = file.extension().string();
  return std::find(kExtensions.begin(), kExtensions.end(), extension) != kExtensions.end();
}

AudioClips::Clip MakeClip(const std::filesystem::path& file) {
  std::optional<float> length;
  if (file.extension() == ".wav")
    if (const std::optional<WavFormat> format = ReadWavFormat(file)) length = format->Seconds();
  return std::make_shared<const AudioClip>(file.stem().string(), file, length);
}

// The folders clips are looked up in, the build's own first.
std::array<std::filesystem::path, 2> AssetRoots() {
  const EngineConfig& config = Engine::Current().Config();
  return {config.generatedAssetsDirectory, config.assetsDirectory};
}

std::filesystem::path FileOfClip(const std::filesystem::path& root, std::string_view path) {
  const std::filesystem::path base = root / path;
  if (IsAudioFile(base) && std::filesystem::is_regular_file(base)) return base;
  for (std::string_view extension : kExtensions) {
    std::filesystem::path file = base;
    // Appended, not replaced, so a dotted name survives: "v1.2" becomes "v1.2.wav".
    file += extension;
    if (std::filesystem::is_regular_file(file)) return file;
  }
  return {};
}

} // namespace

std::vector<AudioClips::Clip> AudioClips::LoadFolder(std::string_view folder) {
  // By file name: a clip found under an earlier root hides one of the same name under a later one.
  std::map<std::string, std::filesystem::path> files;
  bool found = false;
  for (const std::filesystem::path& root : AssetRoots()) {
    std::error_code error;
    std::filesystem::directory_iterator entries(root / folder, error);
    // A folder may exist under one root only; the error is logged below if neither root has it.
    if (error) continue;
    found = true;
    for (const auto& entry : entries)
      if (entry.is_regular_file() && IsAudioFile(entry.path()))
        files.emplace(entry.path().filename().string(), entry.path());
  }
  if (!found) {
    Log::Error("audio clips: cannot read the folder " + (AssetRoots().back() / folder).string());
    return {};
  }
  std::vector<Clip> clips;
  clips.reserve(files.size());
  for (const auto& [name, file] : files)
    clips.push_back(MakeClip(file));
  return clips;
}

AudioClips::Clip AudioClips::Load(std::string_view path) {
  // The root outranks the extension: a generated Theme.mp3 is taken before a packaged Theme.wav.
  for (const std::filesystem::path& root : AssetRoots())
    if (std::filesystem::path file = FileOfClip(root, path); !file.empty()) return MakeClip(file);
  return nullptr;
}

} // namespace vx
