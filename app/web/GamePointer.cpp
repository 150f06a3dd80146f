/*
 * Decides at each press whether the video overlay or the engine's input gets the gesture, and
 * holds to that choice until the release.
 */
#include "app/web/GamePointer.h"

#include "engine/core/Engine.h"

namespace voltrix::app {

void GamePointer::Press(glm::vec2 screen) {
  _last = screen;
  _gestureOnVideo = _videoInput.OnPress(_engine, screen);
  if (!_gestureOnVideo) _engine.GetInput().QueuePress(screen);
}

void GamePointer::Move(glm::vec2 screen) {
  _last = screen;
  // Moves of a gesture that began on the video are only remembered in _last.
  if (!_gestureOnVideo) _engine.GetInput().QueueMove(screen);
}

void GamePointer::Release(glm::vec2 screen) {
  _last = screen;
  if (_gestureOnVideo) {
    _gestureOnVideo = false;
    _videoInput.OnRelease(_engine, screen);
    return;
  }
  _engine.GetInput().QueueRelease(screen);
}

} // namespace voltrix::app
