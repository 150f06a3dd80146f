/*
 * Finds the sound library's entry at run time and lets it fill the result; a thrown exception
 * becomes the error text.
 */
#include "app/sdl/WindowSound.h"

#include <exception>

#include "app/core/DisplayModule.h"

namespace voltrix::app {

OpenedSound OpenWindowSound(std::string& error) {
  OpenedSound opened;
  try {
    void* entry = ModuleEntry("libvoltrix_sound.so", "voltrix_open_window_sound");
    reinterpret_cast<OpenWindowSoundEntry*>(entry)(error, opened);
  } catch (const std::exception& e) {
    error = e.what();
  }
  return opened;
}

} // namespace voltrix::app
