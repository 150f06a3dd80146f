/*
 * Builds a framebuffer whose one attachment is an RGBA8 renderbuffer, and leaves both bound.
 */
#include "app/render/OffscreenFramebuffer.h"

#include <stdexcept>

namespace voltrix::app {

OffscreenFramebuffer::OffscreenFramebuffer(glm::ivec2 size) : _size(size) {
  GLuint n = 0;
  glGenFramebuffers(1, &n);
  _framebuffer.Reset(n);
  glGenRenderbuffers(1, &n);
  _color.Reset(n);
  glBindRenderbuffer(GL_RENDERBUFFER, _color.Name());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color.Name());
  // Completeness depends on the allocated storage and the attachment, so the check comes last; a
  // zero width or height fails here too.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("the driver cannot make an offscreen framebuffer");
}

} // namespace voltrix::app
