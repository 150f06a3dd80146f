#include "engine/input/Input.h"

namespace vx {

void Input::QueuePress(glm::vec2 position) {
  _queuedPress = true;
  _queuedHeld = true;
  _queuedPosition = position;
}

void Input::QueueMove(glm::vec2 position) { _queuedPosition = position; }

void Input::QueueRelease(glm::vec2 position) {
  _queuedRelease = true;
  _queuedHeld = false;
  _queuedPosition = position;
}

void Input::BeginFrame() {
  _pressed = _queuedPress;
  _released = _queuedRelease;
  _held = _queuedHeld;
  _position = _queuedPosition;
  _queuedPress = false;
  _queuedRelease = false;
}

} // namespace vx
