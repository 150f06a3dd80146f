#include "app/render/BackdropPass.h"

#include "app/render/RenderLook.h"

namespace voltrix::app {

namespace {

// One triangle that covers the viewport, from the vertex index alone.
const char* kVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

const char* kFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform vec3 uTop;
uniform vec3 uHorizonColor;
uniform vec3 uGround;
uniform float uHorizon;
uniform vec2 uPixels;
out vec4 fragColor;

float Hash(vec2 p) {
  p = fract(p * vec2(443.897, 441.423));
  p += dot(p, p.yx + 19.19);
  return fract((p.x + p.y) * p.x);
}

void main() {
  float above = vNdc.y - uHorizon;
  vec3 color;
  if (above >= 0.0) {
    float t = clamp(above / max(1.0 - uHorizon, 0.25), 0.0, 1.0);
    color = mix(uHorizonColor, uTop, pow(t, 0.55));
    // A soft glow that hugs the horizon.
    color += uHorizonColor * 0.35 * exp(-above * 9.0);
    // Stars: a few faint points high up, fading out towards the horizon.
    vec2 cell = floor(gl_FragCoord.xy / max(uPixels.y / 320.0, 1.0) / 3.0);
    float star = step(0.9985, Hash(cell)) * smoothstep(0.3, 0.85, t);
    color += vec3(0.7, 0.78, 1.0) * star * (0.15 + 0.35 * Hash(cell + 7.0));
  } else {
    float t = clamp(-above / 0.35, 0.0, 1.0);
    color = mix(uHorizonColor, uGround, t);
  }
  fragColor = vec4(color, 1.0);
}
)";

} // namespace

BackdropPass::BackdropPass()
    : _program("backdrop", kVertex, kFragment), _vertexArray(MakeVertexArray()), _top(_program.Uniform("uTop")),
      _horizonColor(_program.Uniform("uHorizonColor")), _ground(_program.Uniform("uGround")),
      _horizon(_program.Uniform("uHorizon")), _pixels(_program.Uniform("uPixels")) {}

void BackdropPass::Draw(const RenderLook& look, float horizon, glm::vec2 viewportPixels) {
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  _program.Use();
  glUniform3fv(_top, 1, &look.skyTop.x);
  glUniform3fv(_horizonColor, 1, &look.skyHorizon.x);
  glUniform3fv(_ground, 1, &look.skyGround.x);
  glUniform1f(_horizon, horizon);
  glUniform2f(_pixels, viewportPixels.x, viewportPixels.y);
  glBindVertexArray(_vertexArray.Name());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

} // namespace voltrix::app
