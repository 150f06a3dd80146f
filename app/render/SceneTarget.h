#pragma once
// SceneTarget: the multisampled colour and depth buffers a frame is drawn into, resolved at its end into
// the real destination (the window's framebuffer, or an offscreen one for headless screenshots). Drawing
// there gives smooth edges whatever the window system offers, and the same picture in both cases.
// A multisample resolve needs a destination of the very same format, which the window's framebuffer need
// not have: for the window the frame is resolved into a plain RGBA8 buffer first and copied on from there.

#include <glm/glm.hpp>

#include "app/render/GlObject.h"
#include "app/render/Viewport.h"

namespace voltrix::app {

class SceneTarget {
public:
  SceneTarget();

  // Binds the buffers for a frame of `size` framebuffer pixels, making them again when the size changed.
  void Begin(glm::ivec2 size);
  // Copies the viewport's pixels (antialiased) into the same place of `destination`, and binds it.
  // `destinationIsRgba8`: whether the destination's colour buffer is RGBA8 (offscreen framebuffers are).
  void Resolve(GLuint destination, bool destinationIsRgba8, const Viewport& viewport);

  int Samples() const { return _samples; }

private:
  int _samples = 0;
  glm::ivec2 _size{0};
  GlFramebuffer _framebuffer;
  GlRenderbuffer _color;
  GlRenderbuffer _depth;
  GlFramebuffer _resolved; // plain RGBA8 in between, for destinations of another format
  GlRenderbuffer _resolvedColor;
};

// The GL form of a viewport: origin at the bottom-left of a framebuffer `framebufferHeight` pixels high.
inline void SetGlViewport(const Viewport& v, int framebufferHeight) {
  const int y = framebufferHeight - v.y - v.height;
  glViewport(v.x, y, v.width, v.height);
  glScissor(v.x, y, v.width, v.height);
}

} // namespace voltrix::app
