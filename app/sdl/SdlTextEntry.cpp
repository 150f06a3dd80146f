/*
 * Switches SDL's text input on and off as the entry opens and closes, and turns key events into
 * edits of it. Sync acts only on a change, while Dispatch asks the entry afresh for each event.
 */
#include "app/sdl/SdlTextEntry.h"

#include <SDL2/SDL.h>

#include "engine/input/TextEntry.h"

namespace voltrix::app {

void SdlTextEntry::Sync() {
  const bool wanted = _entry != nullptr && _entry->Active();
  if (wanted == _on) return;
  _on = wanted;
  if (_on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

bool SdlTextEntry::Dispatch(const SDL_Event& e) {
  if (_entry == nullptr || !_entry->Active()) return false;
  switch (e.type) {
  case SDL_TEXTINPUT: _entry->Type(e.text.text); return true;
  case SDL_TEXTEDITING: return true; // an input method's unfinished text arrives as SDL_TEXTINPUT once done
  // Releases are swallowed like presses, so no half of a keystroke reaches the game.
  case SDL_KEYUP: return true;
  case SDL_KEYDOWN:
    switch (e.key.keysym.sym) {
    case SDLK_BACKSPACE: _entry->Erase(); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: _entry->Commit(); break;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: _entry->Cancel(); break;
    default: break;
    }
    return true;
  default: return false;
  }
}

} // namespace voltrix::app
