#include "game/audio/SoundService.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Trace.h"

namespace voltrix {

namespace {

// "sound Battery", or "sound Battery muted" when the player switched that channel off: it plays silently.
void TraceSound(const char* channel, SoundType type, const vx::AudioSource& source) {
  if (!vx::Trace::Enabled()) return;
  std::string args = SoundTypeName(type);
  if (source.Mute()) args += " muted";
  vx::Trace::Emit(channel, args);
}

} // namespace

const AudioHolder::Sound* SoundService::Find(SoundType type) const {
  const AudioHolder* holder = _audioHolder.Get();
  if (holder == nullptr) return nullptr;
  for (const AudioHolder::Sound& sound : holder->Sounds())
    if (sound.Type == type) return &sound;
  return nullptr;
}

void SoundService::PlayMusic(SoundType musicType) {
  const AudioHolder::Sound* sound = Find(musicType);
  if (sound == nullptr) return;
  vx::AudioSource& music = _audioHolder->MusicSource();
  music.SetClip(sound->Clip);
  music.SetLoop(true);
  music.Play();
  TraceSound("music", musicType, music);
}

void SoundService::PlaySound(SoundType soundType) {
  const AudioHolder::Sound* sound = Find(soundType);
  if (sound == nullptr) return;
  // One effects channel: a new effect cuts off the one still playing.
  vx::AudioSource& sfx = _audioHolder->SfxSource();
  sfx.SetClip(sound->Clip);
  sfx.Play();
  TraceSound("sound", soundType, sfx);
}

void SoundService::RepeatMusic() {
  AudioHolder* holder = _audioHolder.Get();
  if (holder == nullptr) return;
  vx::AudioSource& music = holder->MusicSource();
  music.Play();
  for (const AudioHolder::Sound& sound : holder->Sounds()) {
    if (sound.Clip != music.Clip()) continue;
    TraceSound("music", sound.Type, music);
    break;
  }
}

// Muted sources keep playing silently; the stored settings are the switches' business.
void SoundService::MuteSfx() {
  if (AudioHolder* holder = _audioHolder.Get()) holder->SfxSource().SetMute(true);
}

void SoundService::UnmuteSfx() {
  if (AudioHolder* holder = _audioHolder.Get()) holder->SfxSource().SetMute(false);
}

void SoundService::MuteMusic() {
  if (AudioHolder* holder = _audioHolder.Get()) holder->MusicSource().SetMute(true);
}

void SoundService::UnmuteMusic() {
  if (AudioHolder* holder = _audioHolder.Get()) holder->MusicSource().SetMute(false);
}

} // namespace voltrix
