#pragma once

#include "engine/core/Ref.h"
#include "game/audio/AudioHolder.h"
#include "game/audio/ISoundService.h"

namespace voltrix {

// Plays music and effects by type through the attached audio holder. Before a holder attaches, or once it
// is destroyed, and for a type no clip carries, requests do nothing.
class SoundService final : public ISoundService {
public:
  void PlayMusic(SoundType musicType) override;
  void PlaySound(SoundType soundType) override;
  AudioHolder* GetAudioHolder() const override { return _audioHolder.Get(); }
  void SetAudioHolder(AudioHolder* holder) override { _audioHolder = holder; }
  void MuteSfx() override;
  void UnmuteSfx() override;
  void MuteMusic() override;
  void UnmuteMusic() override;
  void RepeatMusic() override;

private:
  // The clip of the first sound of that type, or nothing.
  const AudioHolder::Sound* Find(SoundType type) const;

  vx::Ref<AudioHolder> _audioHolder; // a scene object's component, replaced at every lobby load
};

} // namespace voltrix
