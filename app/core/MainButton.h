#pragma once
// MainButton: what Enter, Space and a pad's south button do, between frames: the top window's main button
// (WindowBase::MainButton) is clicked when a tap at its centre would click it, so a button that is hidden,
// greyed out or under the loading curtain is not pressed. And a pad's Start: it pauses a run with no window
// open, and resumes from the pause window. Neither acts while a video plays: its overlay has its own skip.

namespace vx {
class Engine;
class World;
} // namespace vx

namespace voltrix::app {

// True when a button was clicked.
bool PressMainButtonOf(vx::Engine& engine);
void OnStartButton(vx::Engine& engine);

} // namespace voltrix::app
