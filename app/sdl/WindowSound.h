#pragma once
// WindowSound: the window's sound. Its device on SDL2_mixer lives in libvoltrix_sound.so, the one library
// that links the mixer (and through its codecs the sound servers' libraries, some fifty in all): loaded once
// the window's first frame is shown, and only by a run that plays sound.

#include <cstddef>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace voltrix::app {

// What the window asks of its sound besides the engine's device: following the app's life cycle.
class WindowSound {
public:
  virtual ~WindowSound() = default;
  // Holds every channel while the app is in the background, and lets them go on.
  virtual void PauseAll() = 0;
  virtual void ResumeAll() = 0;
  // Frees the decoded clips no channel is playing; returns how many were freed.
  virtual std::size_t ReleaseIdleClips() = 0;
};

struct OpenedSound {
  std::unique_ptr<vx::AudioDevice> device; // for the engine to own
  std::unique_ptr<WindowSound> controls;   // of that device: used only while it lives
};

// Loads the library and opens the mixer on SDL's audio subsystem, which the caller has started. No device,
// with `error` set, when the library cannot be loaded or the mixer cannot open a device.
OpenedSound OpenWindowSound(std::string& error);

// libvoltrix_sound.so's entry, with a C name so that the loader finds it.
extern "C" {
using OpenWindowSoundEntry = void(std::string& error, OpenedSound& opened);
void voltrix_open_window_sound(std::string& error, OpenedSound& opened);
}

} // namespace voltrix::app
