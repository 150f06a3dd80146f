/*
 * Copies SDL's preferred locales into strings, in SDL's order, adding the country after a hyphen
 * where there is one.
 */
#include "app/sdl/SdlLocales.h"

#include <SDL2/SDL.h>

namespace voltrix::app {

std::vector<std::string> SdlPreferredLocales() {
  std::vector<std::string> out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (locales == nullptr) return out;
  // SDL ends the list with an entry whose language is null.
  for (const SDL_Locale* l = locales; l->language != nullptr; ++l)
    out.push_back(l->country != nullptr ? std::string(l->language) + "-" + l->country : std::string(l->language));
  SDL_free(locales);
  return out;
}

} // namespace voltrix::app
