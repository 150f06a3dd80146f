#include "app/sdl/SdlGameControllers.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace voltrix::app {

void SdlGameControllers::CloseController::operator()(_SDL_GameController* pad) const {
  SDL_GameControllerClose(pad);
}

void SdlGameControllers::Open(int deviceIndex) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // A pad already open (SDL may announce one twice at start) stays as it is.
  if (SDL_GameControllerFromInstanceID(id) != nullptr) return;
  if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) _pads.emplace_back(pad);
}

void SdlGameControllers::Close(std::int32_t instanceId) {
  std::erase_if(_pads, [instanceId](const auto& pad) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get())) == instanceId;
  });
}

} // namespace voltrix::app
