#pragma once
// PointerSink: where the primary pointer goes, in the engine's screen pixels (the game's viewport).

#include <glm/glm.hpp>

namespace voltrix::app {

class PointerSink {
public:
  virtual ~PointerSink() = default;
  virtual void Press(glm::vec2 screen) = 0;
  virtual void Move(glm::vec2 screen) = 0;
  virtual void Release(glm::vec2 screen) = 0;
};

} // namespace voltrix::app
