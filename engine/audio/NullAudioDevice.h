#pragma once

#include "engine/audio/AudioDevice.h"

namespace vx {

// The device of headless runs: takes every call and plays nothing, so no voice is ever playing.
class NullAudioDevice final : public AudioDevice {
public:
  void Play(VoiceId, const AudioClip&, const VoiceSettings&) override {}
  void Stop(VoiceId) override {}
  void SetMuted(VoiceId, bool) override {}
  void SetVolume(VoiceId, float) override {}
  bool IsPlaying(VoiceId) const override { return false; }
};

} // namespace vx
