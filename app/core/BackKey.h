#pragma once
// BackKey: what Esc on a desktop and the Back key of a phone do, between frames: the top window closes
// as its close button would (the pause window resumes the run, the continue window gives up the video),
// a run with no window open pauses, and the lobby, whose window has no close button, quits the game.

namespace vx {
class World;
}

namespace voltrix::app {

enum class BackKeyResult { Handled, Quit };

BackKeyResult OnBackKey(vx::World& world);

} // namespace voltrix::app
