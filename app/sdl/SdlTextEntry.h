#pragma once
// SdlTextEntry: the window's side of the game's text entry. While a field takes text, SDL's text input is on
// (a phone shows its keyboard) and the keys type: text goes to the field, Backspace erases, Enter commits,
// Esc or Back cancels, and no key steers or presses a button meanwhile.

union SDL_Event;

namespace vx {
class TextEntry;
}

namespace voltrix::app {

class SdlTextEntry {
public:
  void Attach(vx::TextEntry* entry) { _entry = entry; }
  // Before each batch of events: SDL's text input follows whether the entry is active.
  void Sync();
  // True when the event went to the text (it must not reach the keys' other uses).
  bool Dispatch(const SDL_Event& e);

private:
  vx::TextEntry* _entry = nullptr; // the engine's, outlives the window run
  bool _on = false;
};

} // namespace voltrix::app
