#pragma once
// AudioClips: loads sound clips from the assets (.wav, .ogg, .mp3 files), the build's generated assets
// first, then the packaged ones.
//
// LoadFolder returns the clips of one folder sorted by file name (byte order of the names, so "00_..." comes
// before "01_..." and capitals before lower case). That order is the contract: a game that numbers its
// sounds by load order names its files so that sorting them gives its order, e.g. "00_battery.wav",
// "01_booster.wav", ... Files of other kinds in the folder are ignored; subfolders are not searched.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace vx {

class AudioClips {
public:
  using Clip = std::shared_ptr<const AudioClip>;

  // The clips of <folder> ("Audio/SFX") under either root. A folder missing from both is logged as an error
  // and gives no clips.
  static std::vector<Clip> LoadFolder(std::string_view folder);
  // One clip by asset path, with or without its extension ("Audio/Music/Theme"); nothing when absent.
  static Clip Load(std::string_view path);
};

} // namespace vx
