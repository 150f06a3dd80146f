#include "app/render/SceneTarget.h"

#include <stdexcept>
#include <string>

namespace voltrix::app {

namespace {
GLuint NewRenderbuffer() {
  GLuint n = 0;
  glGenRenderbuffers(1, &n);
  return n;
}
GLuint NewFramebuffer() {
  GLuint n = 0;
  glGenFramebuffers(1, &n);
  return n;
}
} // namespace

SceneTarget::SceneTarget(int samples) : _samples(samples) { _framebuffer.Reset(NewFramebuffer()); }

void SceneTarget::Begin(glm::ivec2 size) {
  if (size != _size || _samples != _madeSamples) Make(size);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
}

void SceneTarget::Make(glm::ivec2 size) {
  _size = size;
  _madeSamples = _samples;
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  _color.Reset(NewRenderbuffer());
  glBindRenderbuffer(GL_RENDERBUFFER, _color.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, size.x, size.y);
  _depth.Reset(NewRenderbuffer());
  glBindRenderbuffer(GL_RENDERBUFFER, _depth.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH_COMPONENT24, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color.Name());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Name());
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("the driver cannot draw into a framebuffer of " + std::to_string(_samples) + " samples");

  _resolved.Reset(0);
  _resolvedColor.Reset(0);
  if (!Multisampled()) return; // copied straight on, whatever the destination's format
  _resolved.Reset(NewFramebuffer());
  _resolvedColor.Reset(NewRenderbuffer());
  glBindRenderbuffer(GL_RENDERBUFFER, _resolvedColor.Name());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, _resolved.Name());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _resolvedColor.Name());
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("the driver cannot make an RGBA8 framebuffer");
}

void SceneTarget::Present(GLuint destination, bool destinationIsRgba8, const Viewport& viewport,
                          int destinationHeight) {
  const int x0 = viewport.x;
  const int y0 = destinationHeight - viewport.y - viewport.height;
  const int x1 = x0 + viewport.width;
  const int y1 = y0 + viewport.height;
  const bool scaled = _size.x != viewport.width || _size.y != viewport.height;
  // A world of a whole fraction of the viewport (a half) turns each of its pixels into an even square
  // block, crisp; any other ratio is filtered, since blocks of uneven sizes would shimmer as the world
  // moves. Filtering costs a software rasteriser twice the copy.
  const bool wholeMultiple = viewport.width % _size.x == 0 && viewport.height % _size.y == 0 &&
                             viewport.width / _size.x == viewport.height / _size.y;
  glDisable(GL_SCISSOR_TEST);
  GLuint from = _framebuffer.Name();
  // A multisample resolve keeps the rectangle where it is: straight into the destination only when that is
  // the same rectangle of the same format.
  if (Multisampled()) {
    const bool straight = destinationIsRgba8 && !scaled && x0 == 0 && y0 == 0;
    const GLuint into = straight ? destination : _resolved.Name();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    from = into;
  }
  if (from != destination) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, _size.x, _size.y, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT,
                      scaled && !wholeMultiple ? GL_LINEAR : GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

} // namespace voltrix::app
