#pragma once
// OpenAlAudioDevice: the engine's audio device on OpenAL (the browser's Web Audio underneath). Every voice
// gets an OpenAL source of its own; clips (PCM WAV) are decoded once, on their first play, and kept.
// Muting keeps a clip playing at gain 0, so unmuting resumes it where it has got to.
//
// Browsers let a page make sound only once the player has touched it, so the device opens on the first
// touch (Start). Until then it keeps what each voice was asked to play: a looping clip (the music) starts
// at Start; a one-shot sound asked for before then is over by then and is not played late.

#include <AL/al.h>
#include <AL/alc.h>

#include <filesystem>
#include <map>
#include <unordered_map>

#include "engine/audio/AudioDevice.h"

namespace voltrix::app {

class OpenAlAudioDevice final : public vx::AudioDevice {
public:
  OpenAlAudioDevice() = default;
  ~OpenAlAudioDevice() override;
  OpenAlAudioDevice(const OpenAlAudioDevice&) = delete;
  OpenAlAudioDevice& operator=(const OpenAlAudioDevice&) = delete;

  // Opens the browser's sound; inside a touch handler. Later calls do nothing. Without a device the game
  // stays silent (logged).
  void Start();

  void Play(vx::VoiceId voice, const vx::AudioClip& clip, const vx::VoiceSettings& settings) override;
  void Stop(vx::VoiceId voice) override;
  void SetMuted(vx::VoiceId voice, bool muted) override;
  void SetVolume(vx::VoiceId voice, float volume) override;
  bool IsPlaying(vx::VoiceId voice) const override;

  // Holds every voice while the page is hidden, and lets them go on.
  void PauseAll();
  void ResumeAll();

private:
  struct Voice {
    ALuint source = 0; // 0 until the device is open
    vx::VoiceSettings settings;
    std::filesystem::path looping; // a looping clip asked for before Start, started then
  };

  void StartSource(Voice& voice, const std::filesystem::path& file);
  void ApplyGain(const Voice& voice) const;
  ALuint BufferOf(const std::filesystem::path& file);
  bool Open() const { return _context != nullptr; }

  bool _started = false;
  bool _paused = false;
  ALCdevice* _device = nullptr;
  ALCcontext* _context = nullptr;
  std::unordered_map<vx::VoiceId, Voice> _voices;
  std::map<std::filesystem::path, ALuint> _buffers; // by file; 0 for a file that does not decode
};

} // namespace voltrix::app
