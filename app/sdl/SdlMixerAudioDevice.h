#pragma once
// SdlMixerAudioDevice: the engine's audio device on SDL2_mixer. Every voice (one per audio source) gets a
// mixer channel of its own, so music and effects play together and a new sound on a voice cuts off the
// one still playing there. Clips (WAV or OGG) are decoded once, on their first play, and kept until the
// system runs short of memory.
// Muting keeps a clip playing at volume 0, so unmuting resumes it where it has got to.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace voltrix::app {

class SdlMixerAudioDevice final : public vx::AudioDevice {
public:
  // Needs SDL's audio subsystem. Nothing, with `error` set, when the mixer cannot open a device.
  static std::unique_ptr<SdlMixerAudioDevice> Open(std::string& error);
  ~SdlMixerAudioDevice() override;

  void Play(vx::VoiceId voice, const vx::AudioClip& clip, const vx::VoiceSettings& settings) override;
  void Stop(vx::VoiceId voice) override;
  void SetMuted(vx::VoiceId voice, bool muted) override;
  void SetVolume(vx::VoiceId voice, float volume) override;
  bool IsPlaying(vx::VoiceId voice) const override;

  // Holds every channel while the app is in the background, and lets them go on.
  void PauseAll();
  void ResumeAll();
  // Frees the decoded clips no channel is playing (or holds paused); they decode again when next played.
  // Returns how many were freed.
  std::size_t ReleaseIdleClips();

private:
  struct Channel {
    int index;
    bool muted = false;
    float volume = 1.0f;
  };

  SdlMixerAudioDevice() = default;
  Channel& ChannelOf(vx::VoiceId voice);
  const Channel* FindChannel(vx::VoiceId voice) const;
  Mix_Chunk* ChunkOf(const vx::AudioClip& clip);
  static void Apply(const Channel& channel);

  std::unordered_map<vx::VoiceId, Channel> _channels;
  std::map<std::filesystem::path, Mix_Chunk*> _chunks; // by file; nullptr for a file that does not decode
  int _allocated = 0;                                  // mixer channels
};

} // namespace voltrix::app
