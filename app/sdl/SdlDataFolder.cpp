#include "app/sdl/SdlDataFolder.h"

#include <SDL2/SDL.h>

#include "engine/platform/Log.h"

namespace voltrix::app {

std::string UserDataFolder() {
  // No organisation folder: on Linux the path stays the one saves were always kept in.
  char* path = SDL_GetPrefPath("", "voltrix");
  if (path == nullptr) {
    vx::Log::Warning(std::string("no user data folder (") + SDL_GetError() +
                     "): progress is kept until the game quits");
    return {};
  }
  std::string folder = path;
  SDL_free(path);
  return folder;
}

} // namespace voltrix::app
