#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/audio/SoundType.h"

namespace vx {
class AudioSource;
}

namespace voltrix {

class ISoundService;
class IPersistentProgressService;

// Owns the game's two audio sources, one for music and one for effects, and the clips of "Audio/SFX"
// numbered by load order: the n-th clip is the sound of SoundType n. It survives scene loads; each lobby
// load replaces it with a new one, which attaches itself to the sound service in Init.
class AudioHolder final : public vx::Component {
public:
  struct Sound {
    Sound(std::shared_ptr<const vx::AudioClip> clip, SoundType type) : Clip(std::move(clip)), Type(type) {}
    std::shared_ptr<const vx::AudioClip> Clip;
    SoundType Type;
  };

  static constexpr float MusicVolume = 0.75f;

  void OnCreated() override;

  // Called by the game factory right after the holder is created, then Init.
  void Construct(ISoundService* soundService, IPersistentProgressService* progressService);
  // Loads the clips, adds the two sources, applies the stored mute settings and attaches to the service.
  void Init();

  vx::AudioSource& MusicSource() const { return *_musicSource; }
  vx::AudioSource& SfxSource() const { return *_sfxSource; }
  std::span<const Sound> Sounds() const { return _sounds; }

private:
  ISoundService* _soundService = nullptr;                 // owned by the service container
  IPersistentProgressService* _progressService = nullptr; // owned by the service container
  std::vector<std::shared_ptr<const vx::AudioClip>> _audioClips;
  std::vector<Sound> _sounds;
  vx::AudioSource* _musicSource = nullptr; // components of this object, added by Init
  vx::AudioSource* _sfxSource = nullptr;
};

} // namespace voltrix
