#pragma once
// PauseOnFocusLoss: when the app loses focus or goes to the background in the middle of a run with no
// window open, opens the pause window, as the HUD's pause button would. The game never resumes by
// itself: the player closes the pause window.

namespace vx {
class World;
}

namespace voltrix::app {

// Between frames; does nothing outside the game-loop state or while any window is open.
void PauseOnFocusLoss(vx::World& world);

} // namespace voltrix::app
