#pragma once
// RecordingAudioDevice: a device for tests. It records every call in order and simulates playing on the
// clock it is given (unscaled time): a looping voice plays until stopped; a one-shot plays for its clip's
// length, or until stopped when the length is unknown.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace vx {

class Clock;

class RecordingAudioDevice final : public AudioDevice {
public:
  struct Call {
    enum class Kind { Play, Stop, SetMuted, SetVolume };
    Kind kind;
    VoiceId voice;
    std::string clip;    // Play only
    bool loop = false;   // Play only
    bool muted = false;  // Play and SetMuted
    float volume = 1.0f; // Play and SetVolume
  };

  explicit RecordingAudioDevice(const Clock& clock) : _clock(clock) {}

  void Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  void SetMuted(VoiceId voice, bool muted) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;

  const std::vector<Call>& Calls() const { return _calls; }
  void ClearCalls() { _calls.clear(); }
  // The clip last started on the voice, "" if none.
  std::string ClipOf(VoiceId voice) const;
  bool IsMuted(VoiceId voice) const;

private:
  struct Voice {
    std::string clip;
    double startedAt = 0.0; // unscaled seconds
    double length = -1.0;   // seconds; negative: until stopped
    bool playing = false;
    bool muted = false;
  };

  const Clock& _clock;
  std::vector<Call> _calls;
  std::unordered_map<VoiceId, Voice> _voices;
};

} // namespace vx
