/*
 * Routes each gesture to the video overlay or to the engine's input, chosen once at the press so
 * that its moves and release follow the same way.
 */
#include "app/web/GamePointer.h"

#include "app/core/FrameInput.h"
#include "engine/core/Engine.h"

namespace voltrix::app {

void GamePointer::Press(glm::vec2 screen) {
  if (!_heard) return;
  _last = screen;
  _gestureOnVideo = _videoInput.OnPress(_engine, screen);
  if (!_gestureOnVideo) _input.Press(screen);
}

void GamePointer::Move(glm::vec2 screen) {
  if (!_heard) return;
  _last = screen;
  if (!_gestureOnVideo) _input.Move(screen);
}

void GamePointer::Release(glm::vec2 screen) {
  if (!_heard) return;
  _last = screen;
  if (!_gestureOnVideo) {
    _input.Release(screen);
    return;
  }
  _gestureOnVideo = false;
  // The overlay acts only on release: the tap judged here becomes a skip, a click or nothing.
  switch (_videoInput.JudgeRelease(_engine, screen).tap) {
  case VideoAdInput::Tap::Skip: _input.SkipVideo(); break;
  case VideoAdInput::Tap::Click: _input.ClickVideo(); break;
  case VideoAdInput::Tap::None: break;
  }
}

} // namespace voltrix::app
