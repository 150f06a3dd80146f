#pragma once
// SdlEventPump: hands every pending SDL event of the game's window to the window run, with pointer
// positions converted to framebuffer pixels; keys and pads as SdlInputEvents reads them.

#include "app/sdl/SdlInputEvents.h"
#include "app/sdl/SdlTextEntry.h"

union SDL_Event;

namespace voltrix::app {

class SdlWindow;
class WindowEvents;

class SdlEventPump {
public:
  explicit SdlEventPump(const SdlWindow& window) : _window(window) {}

  // Typed text goes to `entry` while it is active (the engine's; it outlives the pump).
  void AttachTextEntry(vx::TextEntry* entry) { _text.Attach(entry); }
  void Poll(WindowEvents& events);
  // Sleeps until an event arrives or `milliseconds` pass, then polls (used while the window is hidden).
  void Wait(WindowEvents& events, int milliseconds);

private:
  void Dispatch(const SDL_Event& e, WindowEvents& events);

  const SdlWindow& _window;
  SdlInputEvents _input;
  SdlTextEntry _text;
};

} // namespace voltrix::app
