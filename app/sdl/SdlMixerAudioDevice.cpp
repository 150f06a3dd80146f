/*
 * Plays the engine's voices through SDL2_mixer with the help of two maps: one from voice to mixer
 * channel, mute state and volume, the other from file to decoded chunk. Play looks up both, sets
 * the channel's volume and starts the chunk; the mute and volume setters update the stored state
 * and apply it again. The chunks are owned here and shared by the voices that play the same file,
 * so one may be freed only when no channel uses it.
 */
#include "app/sdl/SdlMixerAudioDevice.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"

namespace voltrix::app {

namespace {
constexpr int kFrequency = 44100; // Hz
constexpr int kChunkSize = 1024;  // sample frames per mix; about 23 ms
constexpr int kFirstChannels = 8;
} // namespace

std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::Open(std::string& error) {
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
    error = Mix_GetError();
    // No device object exists yet whose destructor would do this.
    Mix_Quit();
    return nullptr;
  }
  std::unique_ptr<SdlMixerAudioDevice> device(new SdlMixerAudioDevice());
  device->_allocated = Mix_AllocateChannels(kFirstChannels);
  return device;
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
  // Channels are halted before their chunks are freed, and the chunks are freed while the mixer is
  // still open.
  Mix_HaltChannel(-1);
  for (auto& [file, chunk] : _chunks)
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
}

SdlMixerAudioDevice::Channel& SdlMixerAudioDevice::ChannelOf(vx::VoiceId voice) {
  if (auto it = _channels.find(voice); it != _channels.end()) return it->second;
  // A new source: the next free channel, doubling the mixer's channels when they run out.
  const int index = static_cast<int>(_channels.size());
  // Entries are not removed from the map, so its size is the next unused index. With 8 channels
  // allocated, the ninth voice gets index 8 and the mixer grows to 16.
  if (index >= _allocated) _allocated = Mix_AllocateChannels(std::max(_allocated * 2, kFirstChannels));
  return _channels.emplace(voice, Channel{index}).first->second;
}

const SdlMixerAudioDevice::Channel* SdlMixerAudioDevice::FindChannel(vx::VoiceId voice) const {
  const auto it = _channels.find(voice);
  return it != _channels.end() ? &it->second : nullptr;
}

Mix_Chunk* SdlMixerAudioDevice::ChunkOf(const vx::AudioClip& clip) {
  if (auto it = _chunks.find(clip.File()); it != _chunks.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(clip.File().c_str());
  if (chunk == nullptr) vx::Log::Warning("cannot play " + clip.File().string() + ": " + Mix_GetError());
  // A failed load is stored as well, so the file is not tried and warned about on each play;
  // ReleaseIdleClips drops the entry.
  _chunks.emplace(clip.File(), chunk);
  return chunk;
}

void SdlMixerAudioDevice::Apply(const Channel& channel) {
  const float volume = channel.muted ? 0.0f : std::clamp(channel.volume, 0.0f, 1.0f);
  // Adding 0.5 rounds to the nearest of the mixer's steps, 0 to 128: a volume of 0.7 gives 89.6
  // and becomes 90.
  Mix_Volume(channel.index, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
}

void SdlMixerAudioDevice::Play(vx::VoiceId voice, const vx::AudioClip& clip, const vx::VoiceSettings& settings) {
  Channel& channel = ChannelOf(voice);
  channel.muted = settings.muted;
  channel.volume = settings.volume;
  Mix_Chunk* chunk = ChunkOf(clip);
  if (chunk == nullptr) {
    // The voice's earlier sound is cut off even though the new clip cannot replace it.
    Mix_HaltChannel(channel.index);
    return;
  }
  Apply(channel);
  // Playing on a busy channel replaces what it played.
  Mix_PlayChannel(channel.index, chunk, settings.loop ? -1 : 0);
}

void SdlMixerAudioDevice::Stop(vx::VoiceId voice) {
  // Uses FindChannel, so stopping a voice that was not used before takes up no channel.
  if (const Channel* channel = FindChannel(voice)) Mix_HaltChannel(channel->index);
}

void SdlMixerAudioDevice::SetMuted(vx::VoiceId voice, bool muted) {
  // A voice that has not played yet gets its channel here; its next Play overwrites the value with
  // the one from its settings.
  Channel& channel = ChannelOf(voice);
  channel.muted = muted;
  Apply(channel);
}

void SdlMixerAudioDevice::SetVolume(vx::VoiceId voice, float volume) {
  Channel& channel = ChannelOf(voice);
  channel.volume = volume;
  Apply(channel);
}

bool SdlMixerAudioDevice::IsPlaying(vx::VoiceId voice) const {
  const Channel* channel = FindChannel(voice);
  return channel != nullptr && Mix_Playing(channel->index) != 0;
}

void SdlMixerAudioDevice::PauseAll() { Mix_Pause(-1); }

void SdlMixerAudioDevice::ResumeAll() { Mix_Resume(-1); }

std::size_t SdlMixerAudioDevice::ReleaseIdleClips() {
  std::size_t released = 0;
  for (auto it = _chunks.begin(); it != _chunks.end();) {
    Mix_Chunk* chunk = it->second;
    // Both tests are needed: a channel still reports its last chunk after the sound has ended, and
    // a paused channel counts as playing.
    const bool inUse = std::any_of(_channels.begin(), _channels.end(), [chunk](const auto& entry) {
      return Mix_Playing(entry.second.index) != 0 && Mix_GetChunk(entry.second.index) == chunk;
    });
    // Entries of files that failed to load go on to the erase below without being counted, so
    // their next play tries the file again.
    if (chunk != nullptr && inUse) {
      ++it;
      continue;
    }
    if (chunk != nullptr) {
      Mix_FreeChunk(chunk);
      ++released;
    }
    it = _chunks.erase(it);
  }
  return released;
}

} // namespace voltrix::app
