#pragma once
// Input: the primary pointer (touch or mouse) as the game sees it during a frame.
// The app or the headless runner queues what happened since the last frame; the engine applies it at the
// start of the frame, so "pressed this frame" and "released this frame" hold for exactly one frame.

#include <glm/glm.hpp>

namespace vx {

class Input {
public:
  // Screen pixels, origin at the top-left corner.
  void QueuePress(glm::vec2 position);
  void QueueMove(glm::vec2 position);
  void QueueRelease(glm::vec2 position);
  void QueueRelease() { QueueRelease(_queuedPosition); }

  bool PointerHeld() const { return _held; }
  bool PointerPressedThisFrame() const { return _pressed; }
  bool PointerReleasedThisFrame() const { return _released; }
  glm::vec2 PointerPosition() const { return _position; }

  // Engine only.
  void BeginFrame();

private:
  bool _held = false;
  bool _pressed = false;
  bool _released = false;
  glm::vec2 _position{0.0f};

  bool _queuedHeld = false;
  bool _queuedPress = false;
  bool _queuedRelease = false;
  glm::vec2 _queuedPosition{0.0f};
};

} // namespace vx
