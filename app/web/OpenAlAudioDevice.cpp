/*
 * Turns the engine's voice requests into calls on OpenAL sources, with buffers shared by voices
 * that play the same file. Before Start, requests only change the voice's record; Start opens the
 * device and then starts the loops that were waiting. From then on a non-null context means there
 * is sound, and OpenAL is called for a voice only when the context is open or its source is
 * non-zero, which implies the same.
 */
#include "app/web/OpenAlAudioDevice.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/platform/Log.h"

namespace voltrix::app {

namespace {

// Any depth other than 8 is taken as 16 bits; more than two channels have no format here.
std::optional<ALenum> FormatOf(const vx::WavFormat& format) {
  if (format.channels == 1) return format.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
  if (format.channels == 2) return format.bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
  return std::nullopt;
}

} // namespace

OpenAlAudioDevice::~OpenAlAudioDevice() {
  if (!Open()) return;
  // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
  // source. The context is released before it is destroyed, and the device closes last.
  for (auto& [id, voice] : _voices)
    if (voice.source != 0) alDeleteSources(1, &voice.source);
  for (auto& [file, buffer] : _buffers)
    if (buffer != 0) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(_context);
  alcCloseDevice(_device);
}

void OpenAlAudioDevice::Start() {
  if (_started) return;
  // Set before the attempt, so a failure is final: later touches do not try again, and Play stops
  // recording loops.
  _started = true;
  _device = alcOpenDevice(nullptr);
  if (_device != nullptr) _context = alcCreateContext(_device, nullptr);
  if (_context == nullptr || alcMakeContextCurrent(_context) != ALC_TRUE) {
    vx::Log::Warning("no sound device in this browser: the game plays silent");
    if (_context != nullptr) alcDestroyContext(_context);
    if (_device != nullptr) alcCloseDevice(_device);
    _context = nullptr;
    _device = nullptr;
    return;
  }
  for (auto& [id, voice] : _voices) {
    if (voice.looping.empty()) continue;
    const std::filesystem::path file = std::move(voice.looping);
    // A moved-from path has an unspecified value, so it is cleared explicitly; left non-empty, it
    // would make IsPlaying answer true without asking the source.
    voice.looping.clear();
    StartSource(voice, file);
  }
}

void OpenAlAudioDevice::Play(vx::VoiceId id, const vx::AudioClip& clip, const vx::VoiceSettings& settings) {
  Voice& voice = _voices[id];
  voice.settings = settings;
  if (!_started) {
    // The latest request wins: a one-shot asked for on the same voice drops the loop that was
    // waiting.
    voice.looping = settings.loop ? clip.File() : std::filesystem::path();
    return;
  }
  if (Open()) StartSource(voice, clip.File());
}

void OpenAlAudioDevice::StartSource(Voice& voice, const std::filesystem::path& file) {
  const ALuint buffer = BufferOf(file);
  if (voice.source == 0) alGenSources(1, &voice.source);
  // A source has to be stopped before its buffer can change. Attaching buffer 0 detaches the old
  // clip, so a voice given an undecodable file falls silent.
  alSourceStop(voice.source);
  alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
  if (buffer == 0) return;
  alSourcei(voice.source, AL_LOOPING, voice.settings.loop ? AL_TRUE : AL_FALSE);
  ApplyGain(voice);
  alSourcePlay(voice.source);
  // A voice started while the page is hidden waits with the others.
  if (_paused) alSourcePause(voice.source);
}

void OpenAlAudioDevice::Stop(vx::VoiceId id) {
  const auto it = _voices.find(id);
  if (it == _voices.end()) return;
  // Keeps a loop that was stopped before the first touch from starting in Start.
  it->second.looping.clear();
  if (it->second.source != 0) alSourceStop(it->second.source);
}

void OpenAlAudioDevice::SetMuted(vx::VoiceId id, bool muted) {
  // The lookup makes the voice if it is new, so this may come before the first Play, which then
  // replaces the settings with its own.
  Voice& voice = _voices[id];
  voice.settings.muted = muted;
  ApplyGain(voice);
}

void OpenAlAudioDevice::SetVolume(vx::VoiceId id, float volume) {
  Voice& voice = _voices[id];
  voice.settings.volume = volume;
  ApplyGain(voice);
}

bool OpenAlAudioDevice::IsPlaying(vx::VoiceId id) const {
  const auto it = _voices.find(id);
  if (it == _voices.end()) return false;
  const Voice& voice = it->second;
  if (!voice.looping.empty()) return true; // it will be heard from the first touch on
  if (voice.source == 0) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
  // Paused counts as playing, so hiding the page does not make a clip look finished.
  return state == AL_PLAYING || state == AL_PAUSED;
}

void OpenAlAudioDevice::PauseAll() {
  _paused = true;
  for (auto& [id, voice] : _voices) {
    ALint state = AL_STOPPED;
    if (voice.source != 0) alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    // Only playing sources are paused, so ResumeAll, which restarts just the paused ones, does not
    // revive clips that had ended.
    if (state == AL_PLAYING) alSourcePause(voice.source);
  }
}

void OpenAlAudioDevice::ResumeAll() {
  _paused = false;
  for (auto& [id, voice] : _voices) {
    ALint state = AL_STOPPED;
    if (voice.source != 0) alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED) alSourcePlay(voice.source);
  }
}

void OpenAlAudioDevice::ApplyGain(const Voice& voice) const {
  if (voice.source == 0) return;
  // A volume of 1.5 plays at gain 1. Muting leaves the stored volume alone, ready for unmuting.
  const float gain = voice.settings.muted ? 0.0f : std::clamp(voice.settings.volume, 0.0f, 1.0f);
  alSourcef(voice.source, AL_GAIN, gain);
}

ALuint OpenAlAudioDevice::BufferOf(const std::filesystem::path& file) {
  if (const auto it = _buffers.find(file); it != _buffers.end()) return it->second;
  ALuint buffer = 0;
  const std::optional<vx::WavSound> sound = vx::ReadPcmWav(file);
  const std::optional<ALenum> format = sound ? FormatOf(sound->format) : std::nullopt;
  if (format) {
    alGenBuffers(1, &buffer);
    alBufferData(buffer, *format, sound->samples.data(), static_cast<ALsizei>(sound->samples.size()),
                 static_cast<ALsizei>(sound->format.sampleRate));
  } else {
    vx::Log::Warning("cannot play " + file.string() + ": not a PCM WAV file of one or two channels");
  }
  // Failures are stored too, as 0, so a bad file is read and logged once however often it is
  // played.
  _buffers.emplace(file, buffer);
  return buffer;
}

} // namespace voltrix::app
