#pragma once
// Input: the primary pointer (touch or mouse) and the sideways axis (keys, a stick) as the game sees them
// during a frame. The app or the headless runner queues what happened since the last frame; the engine applies
// it at the start of the frame, so "pressed this frame" and "released this frame" hold for exactly one frame.

#include <array>
#include <cstddef>
#include <glm/glm.hpp>
#include <span>

#include "engine/input/TextEntry.h"

namespace vx {

// One press or release of the primary pointer, where it happened.
struct PointerChange {
  enum class Kind { Press, Release };
  Kind kind;
  glm::vec2 position; // screen pixels
};

class Input {
public:
  // Presses and releases kept per frame, in order. Beyond that (no finger taps 16 times in one frame) further
  // ones still set the held state and the position but are not listed.
  static constexpr std::size_t kMaxChangesPerFrame = 16;

  // Screen pixels, origin at the top-left corner.
  void QueuePress(glm::vec2 position);
  void QueueMove(glm::vec2 position);
  void QueueRelease(glm::vec2 position);
  void QueueRelease() { QueueRelease(_queuedPosition); }
  // -1 full left, 1 full right, 0 at rest; held until the next value is queued. Clamped to -1..1.
  void QueueHorizontalAxis(float value);

  bool PointerHeld() const { return _held; }
  bool PointerPressedThisFrame() const { return _pressed; }
  bool PointerReleasedThisFrame() const { return _released; }
  glm::vec2 PointerPosition() const { return _position; }
  float HorizontalAxis() const { return _horizontalAxis; }
  // This frame's presses and releases in the order they happened (press, release, press is a tap and a new
  // touch still held).
  std::span<const PointerChange> PointerChangesThisFrame() const { return {_changes.data(), _changeCount}; }
  // Text typed into the field that asks for it (see TextEntry).
  TextEntry& Text() { return _text; }

  // Engine only.
  void BeginFrame();

private:
  TextEntry _text;
  bool _held = false;
  bool _pressed = false;
  bool _released = false;
  glm::vec2 _position{0.0f};
  float _horizontalAxis = 0.0f;
  std::array<PointerChange, kMaxChangesPerFrame> _changes{};
  std::size_t _changeCount = 0;

  void Queue(PointerChange change);

  bool _queuedHeld = false;
  bool _queuedPress = false;
  bool _queuedRelease = false;
  glm::vec2 _queuedPosition{0.0f};
  float _queuedHorizontalAxis = 0.0f;
  std::array<PointerChange, kMaxChangesPerFrame> _queued{};
  std::size_t _queuedCount = 0;
};

} // namespace vx
