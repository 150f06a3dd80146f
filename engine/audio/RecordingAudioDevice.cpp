/*
 * Logs each call and keeps per voice what is needed to answer queries. Nothing ticks here:
 * IsPlaying works out the end of a sound from its start time and the clock, so a sound that ran
 * out still has its playing flag set.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/time/Clock.h"

namespace vx {

void RecordingAudioDevice::Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) {
  _calls.push_back({Call::Kind::Play, voice, clip.Name(), settings.loop, settings.muted, settings.volume});
  Voice& v = _voices[voice];
  v.clip = clip.Name();
  v.startedAt = _clock.UnscaledTime();
  // Negative marks a sound with no end of its own: a loop, or a clip of unknown length.
  v.length = !settings.loop && clip.Length() ? static_cast<double>(*clip.Length()) : -1.0;
  v.playing = true;
  v.muted = settings.muted;
}

void RecordingAudioDevice::Stop(VoiceId voice) {
  _calls.push_back({Call::Kind::Stop, voice, {}});
  if (auto it = _voices.find(voice); it != _voices.end()) it->second.playing = false;
}

void RecordingAudioDevice::SetMuted(VoiceId voice, bool muted) {
  Call call{Call::Kind::SetMuted, voice, {}};
  call.muted = muted;
  _calls.push_back(call);
  // Creates the entry if the voice has never played; it then counts as muted but not playing.
  _voices[voice].muted = muted;
}

void RecordingAudioDevice::SetVolume(VoiceId voice, float volume) {
  Call call{Call::Kind::SetVolume, voice, {}};
  call.volume = volume;
  _calls.push_back(call);
}

bool RecordingAudioDevice::IsPlaying(VoiceId voice) const {
  auto it = _voices.find(voice);
  if (it == _voices.end() || !it->second.playing) return false;
  const Voice& v = it->second;
  // A 2-second clip started at 10.0 plays at 11.5 and has ended at 12.0.
  return v.length < 0.0 || _clock.UnscaledTime() - v.startedAt < v.length;
}

std::string RecordingAudioDevice::ClipOf(VoiceId voice) const {
  auto it = _voices.find(voice);
  return it != _voices.end() ? it->second.clip : std::string();
}

bool RecordingAudioDevice::IsMuted(VoiceId voice) const {
  auto it = _voices.find(voice);
  return it != _voices.end() && it->second.muted;
}

} // namespace vx
