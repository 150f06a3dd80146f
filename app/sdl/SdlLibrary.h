#pragma once
// SdlLibrary: SDL for the window run, from the first subsystem to SDL_Quit. Subsystems are started one by
// one (video must work; audio and haptics may fail and the game carries on without them).

#include <string>

namespace voltrix::app {

class SdlLibrary {
public:
  SdlLibrary();
  ~SdlLibrary();
  SdlLibrary(const SdlLibrary&) = delete;
  SdlLibrary& operator=(const SdlLibrary&) = delete;

  // SDL_INIT_* flags; false (with `error` set to SDL's reason) when the subsystem does not start.
  bool Start(unsigned subsystem, std::string& error);
};

} // namespace voltrix::app
