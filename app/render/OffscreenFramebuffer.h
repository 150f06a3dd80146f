#pragma once
// OffscreenFramebuffer: a plain RGBA framebuffer of a fixed size, the destination of headless frames.

#include <glm/glm.hpp>

#include "app/render/GlObject.h"

namespace voltrix::app {

class OffscreenFramebuffer {
public:
  // Throws std::runtime_error when the driver cannot make it.
  explicit OffscreenFramebuffer(glm::ivec2 size);

  GLuint Name() const { return _framebuffer.Name(); }
  glm::ivec2 Size() const { return _size; }

private:
  glm::ivec2 _size;
  GlFramebuffer _framebuffer;
  GlRenderbuffer _color;
};

} // namespace voltrix::app
