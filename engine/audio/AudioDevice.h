#pragma once
// AudioDevice: what plays sound. The app implements it over the machine's mixer; headless runs use the
// null device, tests the recording one. Every audio source owns one voice, named by a stable id: the
// device plays at most one sound per voice, and a new Play on a voice cuts off what it was playing.

#include <cstdint>

namespace vx {

class AudioClip;

using VoiceId = std::uint32_t;

struct VoiceSettings {
  bool loop = false;
  bool muted = false;
  float volume = 1.0f; // 0..1
};

class AudioDevice {
public:
  virtual ~AudioDevice() = default;

  // Starts `clip` from its beginning on `voice`.
  virtual void Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) = 0;
  virtual void Stop(VoiceId voice) = 0;
  // A muted voice goes on playing, silently; unmuted, it is heard again where it has got to.
  virtual void SetMuted(VoiceId voice, bool muted) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
};

} // namespace vx
