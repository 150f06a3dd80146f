/*
 * Keeps open the first haptic device on which simple rumble can be started, and plays one fixed
 * buzz on it for each Rumble call; without such a device, Rumble does nothing.
 */
#include "app/sdl/SdlHaptics.h"

#include <SDL2/SDL.h>

namespace voltrix::app {

namespace {
constexpr float kStrength = 0.6f; // 0..1
constexpr Uint32 kDuration = 150; // milliseconds, a phone's short buzz
} // namespace

SdlHaptics::SdlHaptics() {
  for (int i = 0; i < SDL_NumHaptics() && _device == nullptr; ++i) {
    SDL_Haptic* device = SDL_HapticOpen(i);
    if (device == nullptr) continue;
    // A device that opens but cannot rumble is closed at once, and the search goes on.
    if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0)
      _device = device;
    else
      SDL_HapticClose(device);
  }
}

SdlHaptics::~SdlHaptics() {
  if (_device != nullptr) SDL_HapticClose(_device);
}

void SdlHaptics::Rumble() {
  if (_device != nullptr) SDL_HapticRumblePlay(_device, kStrength, kDuration);
}

} // namespace voltrix::app
