#pragma once
// Audio: the engine's audio device and the voice ids of its audio sources. Until a device is installed,
// sound goes to the null device (headless). The installed device is owned here and lives as long as the
// engine or until replaced.

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioDevice.h"

namespace vx {

class Engine;

class Audio final {
public:
  explicit Audio(Engine& engine);

  AudioDevice& Device() { return _device ? *_device : _null; }
  // nullptr goes back to the null device. Voices of the replaced device end with it.
  void SetDevice(std::unique_ptr<AudioDevice> device) { _device = std::move(device); }
  template <class T, class... A> T& InstallDevice(A&&... args) {
    auto device = std::make_unique<T>(std::forward<A>(args)...);
    T& installed = *device;
    SetDevice(std::move(device));
    return installed;
  }

  // A voice id no source of this engine has had yet.
  VoiceId NewVoice() { return ++_lastVoice; }

private:
  NullAudioDevice _null;
  std::unique_ptr<AudioDevice> _device;
  VoiceId _lastVoice = 0;
};

} // namespace vx
