#pragma once
// AudioSource: plays one clip at a time on its own voice of the audio device. Play starts the clip from
// its beginning and cuts off what the source was playing; mute silences the source without stopping it.
// Clip and loop take effect at the next Play; mute and volume at once. A source that is disabled, or whose
// object is deactivated, stops.
//
// Template fields: "clip": asset path of a sound ("Audio/Music/Theme"), "loop": bool, "mute": bool,
// "volume": 0..1, "playOnStart": bool (plays when the source starts).

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace vx {

class Audio;

class AudioSource final : public Component {
public:
  void Configure(ConfigReader& reader) override;

  const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
  void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  bool Mute() const { return _mute; }
  void SetMute(bool mute);
  float Volume() const { return _volume; }
  void SetVolume(float volume); // clamped to 0..1
  bool PlayOnStart() const { return _playOnStart; }
  void SetPlayOnStart(bool play) { _playOnStart = play; }

  // Nothing without a clip or while the source is inactive.
  void Play();
  void Stop();
  bool IsPlaying() const;

  VoiceId Voice() const { return _voice; }

  void OnCreated() override;
  void OnStarted() override;
  void OnDisabled() override;

private:
  std::shared_ptr<const AudioClip> _clip;
  bool _loop = false;
  bool _mute = false;
  float _volume = 1.0f;
  bool _playOnStart = false;
  bool _voiceStarted = false; // Play reached the device since the last Stop
  VoiceId _voice = 0;
  Audio* _audio = nullptr;
};

} // namespace vx
