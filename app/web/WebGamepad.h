#pragma once
// WebGamepad: the first game pad the browser's Gamepad API reports, read once a frame (the API has no
// events for sticks and buttons): its left stick and d-pad steer, its south button presses the main button
// and Start pauses, as a pad does in the window. Buttons count when they go down.

#include <array>
#include <cstddef>

namespace voltrix::app {

class DesktopControls;

class WebGamepad {
public:
  void Poll(DesktopControls& controls);

private:
  // The standard mapping's buttons the game uses.
  static constexpr std::size_t kSouth = 0, kStart = 9, kLeft = 14, kRight = 15;
  std::array<bool, 16> _down{}; // last frame's state of the standard buttons
  float _stick = 0.0f;
  bool _connected = false;
};

} // namespace voltrix::app
