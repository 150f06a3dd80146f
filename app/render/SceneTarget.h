#pragma once
// SceneTarget: the colour and depth buffers a frame is drawn into, multisampled or not (Antialiasing.h),
// copied at its end into the real destination (the window's framebuffer, or an offscreen one for headless
// screenshots). Drawing there gives the same picture in both cases, with smooth edges when multisampled.
// A multisample resolve needs a destination of the very same format, which the window's framebuffer need
// not have: for the window a multisampled frame is resolved into a plain RGBA8 buffer first and copied on
// from there.

#include <glm/glm.hpp>

#include "app/render/GlObject.h"
#include "app/render/Viewport.h"

namespace voltrix::app {

class SceneTarget {
public:
  // `samples`: per pixel, 0 for none; at most the driver's GL_MAX_SAMPLES.
  explicit SceneTarget(int samples);

  // Takes effect at the next Begin.
  void SetSamples(int samples) { _samples = samples; }
  int Samples() const { return _samples; }
  bool Multisampled() const { return _samples > 0; }

  // Binds the buffers for a frame of `size` framebuffer pixels, making them again when the size or the
  // samples changed.
  void Begin(glm::ivec2 size);
  // Copies the viewport's pixels (antialiased) into the same place of `destination`, and binds it.
  // `destinationIsRgba8`: whether the destination's colour buffer is RGBA8 (offscreen framebuffers are).
  void Resolve(GLuint destination, bool destinationIsRgba8, const Viewport& viewport);

private:
  void Make(glm::ivec2 size);

  int _samples = 0;
  int _madeSamples = -1;
  glm::ivec2 _size{0};
  GlFramebuffer _framebuffer;
  GlRenderbuffer _color;
  GlRenderbuffer _depth;
  GlFramebuffer _resolved; // plain RGBA8 in between, for multisampled frames and destinations of another format
  GlRenderbuffer _resolvedColor;
};

// The GL form of a viewport: origin at the bottom-left of a framebuffer `framebufferHeight` pixels high.
inline void SetGlViewport(const Viewport& v, int framebufferHeight) {
  const int y = framebufferHeight - v.y - v.height;
  glViewport(v.x, y, v.width, v.height);
  glScissor(v.x, y, v.width, v.height);
}

} // namespace voltrix::app
