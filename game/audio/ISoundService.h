#pragma once

#include "game/audio/SoundType.h"
#include "game/services/IService.h"

namespace voltrix {

class AudioHolder;

// Music and sound effects by type, played by the attached audio holder.
class ISoundService : public IService {
public:
  virtual void PlayMusic(SoundType musicType) = 0;
  virtual void PlaySound(SoundType soundType) = 0;
  virtual AudioHolder* GetAudioHolder() const = 0;
  virtual void SetAudioHolder(AudioHolder* holder) = 0;
  virtual void MuteSfx() = 0;
  virtual void UnmuteSfx() = 0;
  virtual void MuteMusic() = 0;
  virtual void UnmuteMusic() = 0;
  // Starts the music source's current clip again from its beginning.
  virtual void RepeatMusic() = 0;
};

} // namespace voltrix
