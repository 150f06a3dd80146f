#pragma once
// SceneTarget: the colour and depth buffers the world is drawn into, multisampled or not (Antialiasing.h),
// at the scene's resolution (which may be below the game's viewport: SceneScale.h), then copied into the
// game's viewport of the real destination (the window's framebuffer, or an offscreen one for headless
// screenshots), filtered when it is scaled up. The UI is drawn over it there, at the destination's own
// resolution. A multisample resolve needs a destination of the very same format and rectangle, which the
// window's framebuffer need not offer: a multisampled world is resolved into a plain RGBA8 buffer of its
// own size first and copied on from there.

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

  // Binds the buffers for a world of `size` pixels, drawn at the origin; makes them again when the size or
  // the samples changed (only then: a steady frame makes nothing).
  void Begin(glm::ivec2 size);
  glm::ivec2 Size() const { return _size; }
  // Copies the world (antialiased) onto `viewport` of `destination`, a framebuffer `destinationHeight`
  // pixels high, scaled up when the sizes differ: each pixel into a square block at a whole multiple, with
  // linear filtering at any other ratio; leaves `destination` bound.
  // `destinationIsRgba8`: whether the destination's colour buffer is RGBA8 (offscreen framebuffers are).
  void Present(GLuint destination, bool destinationIsRgba8, const Viewport& viewport, int destinationHeight);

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
