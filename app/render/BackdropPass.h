#pragma once
// BackdropPass: the sky behind the world, drawn first over the whole viewport: a vertical gradient from
// the zenith colour down to a glowing horizon (where the main camera sees it) and a darker ground, with a
// few faint stars high up, and two rows of towers on the horizon that shift with the camera (parallax).

#include <glm/glm.hpp>

#include "app/render/GlObject.h"
#include "app/render/RenderLook.h"
#include "app/render/ShaderProgram.h"

namespace voltrix::app {

class BackdropPass {
public:
  BackdropPass();

  // `horizon`: the horizon's height in the viewport, -1 (bottom) to 1 (top); may lie outside. `pan`: the
  // camera's sideways place in world units.
  // The picture is drawn once into a texture of the viewport's size and copied from there each frame; it
  // is drawn again when the viewport's size, the horizon, the camera's sideways place or the colours of the
  // look change (while the look eases, when a colour has moved by a level of 8 bits).
  // `multisampled`: whether the bound framebuffer is. A plain one gets the copy as a framebuffer blit (a
  // memory copy); a multisampled one, which GLES 3 cannot blit into, as a full-viewport draw.
  void Draw(const RenderLook& look, float horizon, float pan, glm::vec2 viewportPixels, bool multisampled);

  // Draws the picture itself every frame, straight into the viewport: the plain way, to check against.
  void SetDrawEveryFrame(bool everyFrame) { _everyFrame = everyFrame; }

private:
  void DrawPicture(const RenderLook& look, float horizon, float pan, glm::vec2 viewportPixels);
  bool IsBaked(const RenderLook& look, float horizon, float pan, glm::ivec2 size) const;
  void Bake(const RenderLook& look, float horizon, float pan, glm::ivec2 size);
  void CopyByDrawing(const GLint (&viewport)[4]);
  void CopyByBlit(const GLint (&viewport)[4]) const;

  ShaderProgram _program;
  GlVertexArray _vertexArray;
  GLint _top, _horizonColor, _ground, _fog, _far, _near, _windows, _horizon, _aspect, _pan, _pixels;
  ShaderProgram _copy;
  GLint _copyOrigin;
  GlTexture _baked;
  GlFramebuffer _bakeTarget;
  glm::ivec2 _bakedSize{0};
  float _bakedHorizon = 0.0f;
  float _bakedPan = 0.0f;
  Mood _bakedMood;
  bool _everyFrame = false;
};

} // namespace voltrix::app
