/*
 * Samples the pads once per call and turns differences from the remembered state into control
 * calls, so a held button or a still stick sends nothing more.
 */
#include "app/web/WebGamepad.h"

#include <emscripten/html5.h>

#include "app/window/DesktopControls.h"

namespace voltrix::app {

void WebGamepad::Poll(DesktopControls& controls) {
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
  EmscriptenGamepadEvent pad{};
  bool found = false;
  // A pad with fewer than 16 buttons is passed over, since the loop below reads up to index 15;
  // the search stops at the first match, leaving its state in pad.
  for (int i = 0, count = emscripten_get_num_gamepads(); i < count && !found; ++i)
    found = emscripten_get_gamepad_status(i, &pad) == EMSCRIPTEN_RESULT_SUCCESS && pad.connected &&
            pad.numButtons > static_cast<int>(kRight);
  if (!found) {
    // A pad that went away lets go of whatever it held.
    if (_connected) controls.ReleaseAll();
    _connected = false;
    // With the buttons forgotten, one still held when a pad returns counts as a new press.
    _down.fill(false);
    return;
  }
  _connected = true;
  const float stick = pad.numAxes > 0 ? static_cast<float>(pad.axis[0]) : 0.0f;
  if (stick != _stick) controls.OnStick(stick);
  _stick = stick;
  for (const std::size_t button : {kSouth, kStart, kLeft, kRight}) {
    const bool down = pad.digitalButton[button] != 0;
    if (down == _down[button]) continue;
    _down[button] = down;
    if (button == kLeft) controls.OnDirection(DirectionControl::PadLeft, down);
    if (button == kRight) controls.OnDirection(DirectionControl::PadRight, down);
    if (button == kSouth && down) controls.OnMainButton();
    if (button == kStart && down) controls.OnStartButton();
  }
}

} // namespace voltrix::app
