// libvoltrix_sound.so: the window's sound on SDL2_mixer.

#include "app/sdl/SdlMixerAudioDevice.h"
#include "app/sdl/WindowSound.h"

namespace voltrix::app {

namespace {

class MixerControls final : public WindowSound {
public:
  explicit MixerControls(SdlMixerAudioDevice& device) : _device(device) {}
  void PauseAll() override { _device.PauseAll(); }
  void ResumeAll() override { _device.ResumeAll(); }
  std::size_t ReleaseIdleClips() override { return _device.ReleaseIdleClips(); }

private:
  // Not owned: the device must outlive these controls.
  SdlMixerAudioDevice& _device;
};

} // namespace

// When the device cannot be opened, `opened` is left untouched.
void voltrix_open_window_sound(std::string& error, OpenedSound& opened) {
  std::unique_ptr<SdlMixerAudioDevice> device = SdlMixerAudioDevice::Open(error);
  if (!device) return;
  // Made before the move below, which empties `device`; the object itself stays in place, so the
  // reference remains good.
  opened.controls = std::make_unique<MixerControls>(*device);
  opened.device = std::move(device);
}

} // namespace voltrix::app
