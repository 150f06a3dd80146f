#pragma once
// BackdropPass: the sky behind the world, drawn first over the whole viewport: a vertical gradient from
// the zenith colour down to a glowing horizon (where the main camera sees it) and a darker ground, with a
// few faint stars high up, and two rows of towers on the horizon that shift with the camera (parallax).

#include <glm/glm.hpp>

#include "app/render/GlObject.h"
#include "app/render/ShaderProgram.h"

namespace voltrix::app {

struct RenderLook;

class BackdropPass {
public:
  BackdropPass();

  // `horizon`: the horizon's height in the viewport, -1 (bottom) to 1 (top); may lie outside. `pan`: the
  // camera's sideways place in world units.
  void Draw(const RenderLook& look, float horizon, float pan, glm::vec2 viewportPixels);

private:
  ShaderProgram _program;
  GlVertexArray _vertexArray;
  GLint _top, _horizonColor, _ground, _fog, _far, _near, _windows, _horizon, _aspect, _pan, _pixels;
};

} // namespace voltrix::app
