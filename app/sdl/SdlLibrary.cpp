#include "app/sdl/SdlLibrary.h"

#include <SDL2/SDL.h>

namespace voltrix::app {

SdlLibrary::SdlLibrary() {
  // A phone game: touches are the pointer; SDL's mouse copies of touches are dropped where they arrive
  // (see SdlEventPump), and mouse clicks are not turned into touches.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  SDL_Init(0);
}

SdlLibrary::~SdlLibrary() { SDL_Quit(); }

bool SdlLibrary::Start(unsigned subsystem, std::string& error) {
  if (SDL_InitSubSystem(subsystem) == 0) return true;
  error = SDL_GetError();
  return false;
}

} // namespace voltrix::app
