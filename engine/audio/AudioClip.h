#pragma once
// AudioClip: a sound file of the packaged assets. The clip only names the file; the audio device decodes it.

#include <filesystem>
#include <optional>
#include <string>

namespace vx {

class AudioClip {
public:
  AudioClip(std::string name, std::filesystem::path file, std::optional<float> lengthSeconds)
      : _name(std::move(name)), _file(std::move(file)), _length(lengthSeconds) {}

  // The file name without its extension ("02_buttons").
  const std::string& Name() const { return _name; }
  const std::filesystem::path& File() const { return _file; }
  // Seconds, when the file's header tells (WAV files); nothing otherwise.
  std::optional<float> Length() const { return _length; }

private:
  std::string _name;
  std::filesystem::path _file;
  std::optional<float> _length;
};

} // namespace vx
