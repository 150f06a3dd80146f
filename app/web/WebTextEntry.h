#pragma once
// WebTextEntry: the page's side of the game's text entry. While a field takes text the page shows an input
// box over the canvas and focuses it, so that a phone brings up its keyboard; what is typed there becomes the
// entry's text, Enter (or leaving the box) commits and Esc cancels. Keys typed into the box reach neither the
// steering nor the buttons.

namespace vx {
class TextEntry;
}

namespace voltrix::app {

class WebTextEntry {
public:
  // Before each frame.
  void Sync(vx::TextEntry& entry);

private:
  bool _shown = false;
};

} // namespace voltrix::app
