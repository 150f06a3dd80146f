#pragma once
// PointerSample: one press, move or release of a finger or the mouse, as the machine reported it, already in
// framebuffer pixels (origin top-left). Mouse copies of touches (and touch copies of mouse clicks) are
// dropped before they become samples.

#include <cstdint>
#include <glm/glm.hpp>

namespace voltrix::app {

struct PointerSample {
  enum class Phase { Down, Move, Up };
  enum class Source { Mouse, Touch };

  Phase phase = Phase::Down;
  Source source = Source::Mouse;
  std::int64_t id = 0;      // the finger, for touches; 0 for the mouse
  glm::vec2 position{0.0f}; // framebuffer pixels
};

} // namespace voltrix::app
