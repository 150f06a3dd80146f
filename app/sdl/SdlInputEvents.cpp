#include "app/sdl/SdlInputEvents.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>

#include "app/window/WindowEvents.h"

namespace voltrix::app {

namespace {

// The steering control a key stands for: arrows by their meaning, A and D by their place on the keyboard
// (where the letters sit on a QWERTY one, whatever the layout prints on them).
std::optional<DirectionControl> SteeringKey(const SDL_Keysym& key) {
  if (key.sym == SDLK_LEFT) return DirectionControl::ArrowLeft;
  if (key.sym == SDLK_RIGHT) return DirectionControl::ArrowRight;
  if (key.scancode == SDL_SCANCODE_A) return DirectionControl::KeyA;
  if (key.scancode == SDL_SCANCODE_D) return DirectionControl::KeyD;
  return std::nullopt;
}

bool IsMainButtonKey(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE; }

// Stick axes run from -32768 to 32767.
float StickTravel(Sint16 value) { return std::max(static_cast<float>(value) / 32767.0f, -1.0f); }

void DispatchPadButton(const SDL_ControllerButtonEvent& e, WindowEvents& events) {
  const bool down = e.state == SDL_PRESSED;
  switch (e.button) {
  case SDL_CONTROLLER_BUTTON_DPAD_LEFT: events.OnDirection(DirectionControl::PadLeft, down); return;
  case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: events.OnDirection(DirectionControl::PadRight, down); return;
  case SDL_CONTROLLER_BUTTON_A:
    if (down) events.OnMainButton();
    return;
  case SDL_CONTROLLER_BUTTON_START:
    if (down) events.OnStartButton();
    return;
  default: return;
  }
}

void DispatchKey(const SDL_KeyboardEvent& e, WindowEvents& events) {
  const bool down = e.type == SDL_KEYDOWN;
  if (const std::optional<DirectionControl> steer = SteeringKey(e.keysym)) {
    events.OnDirection(*steer, down);
    return;
  }
  if (!down || e.repeat != 0) return;
  if (e.keysym.sym == SDLK_F11) events.OnFullscreenToggled();
  // A phone's Back key arrives as AC_BACK.
  if (e.keysym.sym == SDLK_ESCAPE || e.keysym.sym == SDLK_AC_BACK) events.OnBack();
  if (IsMainButtonKey(e.keysym.sym)) events.OnMainButton();
}

} // namespace

bool SdlInputEvents::Dispatch(const SDL_Event& e, WindowEvents& events) {
  switch (e.type) {
  case SDL_KEYDOWN:
  case SDL_KEYUP: DispatchKey(e.key, events); return true;
  case SDL_CONTROLLERDEVICEADDED: _pads.Open(e.cdevice.which); return true;
  case SDL_CONTROLLERDEVICEREMOVED: _pads.Close(e.cdevice.which); return true;
  case SDL_CONTROLLERBUTTONDOWN:
  case SDL_CONTROLLERBUTTONUP: DispatchPadButton(e.cbutton, events); return true;
  case SDL_CONTROLLERAXISMOTION:
    if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) events.OnStick(StickTravel(e.caxis.value));
    return true;
  default: return false;
  }
}

} // namespace voltrix::app
