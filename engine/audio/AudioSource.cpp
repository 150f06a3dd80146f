/*
 * Keeps the source's settings and passes them to whichever device is installed at the time of the
 * call. OnCreated obtains the audio object and the voice id; before that, setters only store their
 * values, which the next Play hands over together.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"

namespace vx {

VX_REGISTER_COMPONENT(AudioSource);

void AudioSource::Configure(ConfigReader& reader) {
  std::string clipPath;
  reader.Field("clip", clipPath);
  if (!clipPath.empty()) {
    _clip = AudioClips::Load(clipPath);
    if (!_clip) reader.Fail("clip", "no sound file '" + clipPath + "' (.wav, .ogg or .mp3)");
  }
  reader.Field("loop", _loop);
  reader.Field("mute", _mute);
  reader.Field("volume", _volume);
  _volume = std::clamp(_volume, 0.0f, 1.0f);
  reader.Field("playOnStart", _playOnStart);
}

void AudioSource::OnCreated() {
  _audio = &Engine::Current().GetAudio();
  _voice = _audio->NewVoice();
}

void AudioSource::OnStarted() {
  if (_playOnStart) Play();
}

void AudioSource::OnDisabled() { Stop(); }

void AudioSource::SetMute(bool mute) {
  if (_mute == mute) return;
  // Stored even when there is no device to tell yet, since Play sends the current value.
  _mute = mute;
  if (_audio != nullptr) _audio->Device().SetMuted(_voice, mute);
}

void AudioSource::SetVolume(float volume) {
  volume = std::clamp(volume, 0.0f, 1.0f);
  if (_volume == volume) return;
  _volume = volume;
  if (_audio != nullptr) _audio->Device().SetVolume(_voice, volume);
}

void AudioSource::Play() {
  if (!_clip || _audio == nullptr || !IsActiveAndEnabled()) return;
  _audio->Device().Play(_voice, *_clip, VoiceSettings{_loop, _mute, _volume});
  _voiceStarted = true;
}

void AudioSource::Stop() {
  // The flag is set only by Play, which needs _audio, so past this line the pointer is not null.
  if (!_voiceStarted) return;
  _voiceStarted = false;
  _audio->Device().Stop(_voice);
}

// The flag stays set when a clip runs out by itself, so the device has the last word.
bool AudioSource::IsPlaying() const { return _voiceStarted && _audio->Device().IsPlaying(_voice); }

} // namespace vx
