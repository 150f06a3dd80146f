#pragma once

#include "game/audio/ISoundService.h"

namespace voltrix {

class SoundService final : public ISoundService {
public:
  void PlayMusic(SoundType) override {}
  void PlaySound(SoundType) override {}
  AudioHolder* GetAudioHolder() const override { return _audioHolder; }
  void SetAudioHolder(AudioHolder* holder) override { _audioHolder = holder; }
  void MuteSfx() override {}
  void UnmuteSfx() override {}
  void MuteMusic() override {}
  void UnmuteMusic() override {}
  void RepeatMusic() override {}

private:
  AudioHolder* _audioHolder = nullptr;
};

} // namespace voltrix
