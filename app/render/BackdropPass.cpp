#include "app/render/BackdropPass.h"

#include <algorithm>
#include <cmath>

#include "app/render/DrawCalls.h"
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
uniform vec3 uFog;
uniform vec3 uFar;
uniform vec3 uNear;
uniform vec3 uWindows;
uniform float uHorizon;
uniform float uAspect; // width / height
uniform float uPan;    // the camera's sideways place, world units
uniform vec2 uPixels;
out vec4 fragColor;

float Hash(vec2 p) {
  p = fract(p * vec2(443.897, 441.423));
  p += dot(p, p.yx + 19.19);
  return fract((p.x + p.y) * p.x);
}

// A row of towers standing on the horizon: `columns` across the screen's height, shifted by `pan`
// (nearer rows shift more: parallax). Returns how much of the pixel the row covers and, in `cell`,
// where in its tower the pixel lies.
float Towers(float x, float above, float columns, float pan, float seed, float tallest, out vec2 cell) {
  float u = x * columns + pan;
  float column = floor(u);
  float height = 0.015 + tallest * pow(Hash(vec2(column, seed)), 1.6);
  float width = 0.55 + 0.4 * Hash(vec2(column, seed + 5.0));
  float inside = step(abs(fract(u) - 0.5) * 2.0, width) * step(above, height);
  cell = vec2(fract(u), above / max(height, 1e-3));
  return inside;
}

void main() {
  float above = vNdc.y - uHorizon;
  vec3 color;
  if (above >= 0.0) {
    float t = clamp(above / max(1.0 - uHorizon, 0.25), 0.0, 1.0);
    color = mix(uHorizonColor, uTop, pow(t, 0.55));
    // The glow of the city beyond the road: a bright band on the horizon and a wide soft one above.
    color += uHorizonColor * (0.55 * exp(-above * 14.0) + 0.25 * exp(-above * 3.0));
    // Stars: a few faint points high up, fading out towards the horizon.
    vec2 starCell = floor(gl_FragCoord.xy / max(uPixels.y / 320.0, 1.0) / 3.0);
    float star = step(0.9985, Hash(starCell)) * smoothstep(0.3, 0.85, t);
    color += vec3(0.7, 0.78, 1.0) * star * (0.15 + 0.35 * Hash(starCell + 7.0));
    if (above < 0.2) {
      float x = vNdc.x * uAspect;
      vec2 cell;
      float far = Towers(x, above, 14.0, uPan * 0.04, 3.0, 0.09, cell);
      color = mix(color, uFar, far * 0.9);
      float near = Towers(x, above, 6.0, uPan * 0.1, 11.0, 0.14, cell);
      // Lit windows in a grid on the near towers, some dark.
      vec2 window = vec2(cell.x * 5.0, above * 140.0);
      float lit = step(0.6, Hash(floor(window) + floor(x * 6.0 + uPan * 0.1) * 17.0)) *
                  step(0.35, fract(window.x)) * step(0.45, fract(window.y)) * step(0.12, cell.x) * step(cell.x, 0.88);
      color = mix(color, uNear, near);
      color += uWindows * lit * near * 0.7;
    }
  } else {
    // The fog's colour in a band under the horizon, where the far road (skipped beyond the fog) would show
    // as fog, darkening to the ground below it.
    float t = smoothstep(0.2, 0.6, -above);
    color = mix(uFog, uGround, t);
  }
  fragColor = vec4(color, 1.0);
}
)";

// The baked picture, pixel for pixel into the viewport.
const char* kCopyFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uPicture;
uniform ivec2 uOrigin; // the viewport's lower-left corner in the framebuffer, pixels
out vec4 fragColor;
void main() {
  fragColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy) - uOrigin, 0);
}
)";

constexpr float kColorStep = 1.0f / 255.0f; // a level of an 8-bit colour channel

bool Near(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = glm::abs(a - b);
  return std::max({d.x, d.y, d.z}) < kColorStep;
}

bool Near(const Mood& a, const Mood& b) {
  return Near(a.skyTop, b.skyTop) && Near(a.skyHorizon, b.skyHorizon) && Near(a.skyGround, b.skyGround) &&
         Near(a.fogColor, b.fogColor) && Near(a.windows, b.windows);
}

} // namespace

BackdropPass::BackdropPass()
    : _program("backdrop", kVertex, kFragment), _vertexArray(MakeVertexArray()), _top(_program.Uniform("uTop")),
      _horizonColor(_program.Uniform("uHorizonColor")), _ground(_program.Uniform("uGround")),
      _fog(_program.Uniform("uFog")), _far(_program.Uniform("uFar")), _near(_program.Uniform("uNear")),
      _windows(_program.Uniform("uWindows")), _horizon(_program.Uniform("uHorizon")),
      _aspect(_program.Uniform("uAspect")), _pan(_program.Uniform("uPan")), _pixels(_program.Uniform("uPixels")),
      _copy("backdrop copy", kVertex, kCopyFragment), _copyOrigin(_copy.Uniform("uOrigin")), _baked(MakeTexture()) {
  GLuint n = 0;
  glGenFramebuffers(1, &n);
  _bakeTarget.Reset(n);
  _copy.Use();
  glUniform1i(_copy.Uniform("uPicture"), 0);
}

void BackdropPass::Draw(const RenderLook& look, float horizon, float pan, glm::vec2 viewportPixels, bool multisampled) {
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  if (_everyFrame) {
    DrawPicture(look, horizon, pan, viewportPixels);
    return;
  }
  const glm::ivec2 size(viewportPixels);
  if (!IsBaked(look, horizon, pan, size)) Bake(look, horizon, pan, size);

  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  if (multisampled)
    CopyByDrawing(viewport);
  else
    CopyByBlit(viewport);
}

void BackdropPass::CopyByDrawing(const GLint (&viewport)[4]) {
  _copy.Use();
  glUniform2i(_copyOrigin, viewport[0], viewport[1]);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _baked.Name());
  glBindVertexArray(_vertexArray.Name());
  DrawCalls::Arrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

void BackdropPass::CopyByBlit(const GLint (&viewport)[4]) const {
  GLint framebuffer = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _bakeTarget.Name());
  glBlitFramebuffer(0, 0, _bakedSize.x, _bakedSize.y, viewport[0], viewport[1], viewport[0] + _bakedSize.x,
                    viewport[1] + _bakedSize.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
}

bool BackdropPass::IsBaked(const RenderLook& look, float horizon, float pan, glm::ivec2 size) const {
  return size == _bakedSize && horizon == _bakedHorizon && pan == _bakedPan && Near(look.mood, _bakedMood);
}

void BackdropPass::Bake(const RenderLook& look, float horizon, float pan, glm::ivec2 size) {
  if (size != _bakedSize) {
    glBindTexture(GL_TEXTURE_2D, _baked.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  // Drawn into the texture, then back to the frame's framebuffer, viewport and scissor.
  GLint framebuffer = 0;
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_VIEWPORT, viewport);
  const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, _bakeTarget.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _baked.Name(), 0);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, size.x, size.y);
  DrawPicture(look, horizon, pan, glm::vec2(size));
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  if (scissor == GL_TRUE) glEnable(GL_SCISSOR_TEST);

  _bakedSize = size;
  _bakedHorizon = horizon;
  _bakedPan = pan;
  _bakedMood = look.mood;
}

void BackdropPass::DrawPicture(const RenderLook& look, float horizon, float pan, glm::vec2 viewportPixels) {
  _program.Use();
  glUniform3fv(_top, 1, &look.mood.skyTop.x);
  glUniform3fv(_horizonColor, 1, &look.mood.skyHorizon.x);
  glUniform3fv(_ground, 1, &look.mood.skyGround.x);
  glUniform3fv(_fog, 1, &look.mood.fogColor.x);
  glUniform3fv(_far, 1, &look.skylineFar.x);
  glUniform3fv(_near, 1, &look.skylineNear.x);
  glUniform3fv(_windows, 1, &look.mood.windows.x);
  glUniform1f(_horizon, horizon);
  glUniform1f(_aspect, viewportPixels.x / std::max(viewportPixels.y, 1.0f));
  glUniform1f(_pan, pan);
  glUniform2f(_pixels, viewportPixels.x, viewportPixels.y);
  glBindVertexArray(_vertexArray.Name());
  DrawCalls::Arrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

} // namespace voltrix::app
