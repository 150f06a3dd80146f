/*
 * Gathers pointer and axis events in the queued members as they arrive; BeginFrame copies them
 * into the members the getters read.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace vx {

void Input::Queue(PointerChange change) {
  if (_queuedCount < _queued.size()) _queued[_queuedCount++] = change;
}

void Input::QueuePress(glm::vec2 position) {
  _queuedPress = true;
  _queuedHeld = true;
  _queuedPosition = position;
  Queue({PointerChange::Kind::Press, position});
}

void Input::QueueMove(glm::vec2 position) { _queuedPosition = position; }

void Input::QueueRelease(glm::vec2 position) {
  _queuedRelease = true;
  _queuedHeld = false;
  _queuedPosition = position;
  Queue({PointerChange::Kind::Release, position});
}

void Input::QueueHorizontalAxis(float value) {
  // std::clamp would let a NaN through, so NaN and both infinities count as rest.
  _queuedHorizontalAxis = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
}

void Input::BeginFrame() {
  _horizontalAxis = _queuedHorizontalAxis;
  _pressed = _queuedPress;
  _released = _queuedRelease;
  _held = _queuedHeld;
  _position = _queuedPosition;
  _changes = _queued;
  _changeCount = _queuedCount;
  // Held state, position and axis stay queued, since a finger resting still sends no new event.
  _queuedPress = false;
  _queuedRelease = false;
  _queuedCount = 0;
}

} // namespace vx
