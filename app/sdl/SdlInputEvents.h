#pragma once
// SdlInputEvents: the keyboard's and the game pads' SDL events, as the window run hears them:
//   keys: arrows and A/D steer, Enter and Space press the main button, Esc (a phone's Back) goes back, F11
//         toggles fullscreen;
//   pads: left stick and d-pad steer, south button = main button, Start pauses.
// Keeps the pads that come and go open. Needs no window: what a key does does not depend on one.

#include "app/sdl/SdlGameControllers.h"

union SDL_Event;

namespace voltrix::app {

class WindowEvents;

class SdlInputEvents {
public:
  // False for an event that is not a key's or a pad's.
  bool Dispatch(const SDL_Event& e, WindowEvents& events);
  std::size_t PadCount() const { return _pads.Count(); }

private:
  SdlGameControllers _pads;
};

} // namespace voltrix::app
