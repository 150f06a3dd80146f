#include "app/render/ParticlePass.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "app/render/CameraView.h"
#include "app/render/DrawCalls.h"
#include "app/render/RenderLook.h"
#include "app/render/ViewVolume.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"

namespace voltrix::app {

namespace {

const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec2 uFogRange;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vCorner = aCorner;
  // Far particles fade into the fog rather than glowing through it.
  float fog = smoothstep(uFogRange.x, uFogRange.y, distance(aPosition, uCameraPosition));
  vColor = vec4(aColor.rgb, aColor.a * (1.0 - fog));
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The colour is multiplied by `a` here because the blend factors are ONE and ONE, which ignore the
// output alpha.
const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float r = length(vCorner);
  // A bright core and a soft halo.
  float glow = smoothstep(1.0, 0.0, r);
  float core = smoothstep(0.45, 0.0, r);
  float a = vColor.a * (glow * glow * 0.8 + core * 0.6);
  fragColor = vec4(vColor.rgb * a + vec3(core * a * 0.35), 1.0);
}
)";

// Adding 0.5 rounds to the nearest byte: 0.5 becomes 128. Clamping first keeps values outside 0 to
// 1 from overflowing the cast.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A speed line: the quad runs `travel` long through `centre`, `half` wide across it, facing the camera.
// False for a particle too slow to streak (drawn as a dot).
bool StreakCorners(const glm::vec3& centre, const glm::vec3& travel, float half, const glm::vec3& eye,
                   glm::vec3 (&out)[4]) {
  const float length = glm::length(travel);
  // A particle of size 0.2 has a `half` of 0.1 and streaks only when it travels more than 0.2. As
  // Draw passes a positive `half`, this also keeps a zero length out of the division below.
  if (length <= half * 2.0f) return false;
  // Half the travel goes to each side of the centre, so the whole quad is `travel` long.
  const glm::vec3 along = travel * 0.5f;
  // The cross product is perpendicular to both the travel and the line of sight, which turns the
  // quad's broad side to the camera.
  glm::vec3 across = glm::cross(travel / length, centre - eye);
  const float acrossLength = glm::length(across);
  if (acrossLength <= 1e-6f) return false; // heading straight at the camera
  across *= half / acrossLength;
  // Same corner order as a dot: (-1,-1) (1,-1) (1,1) (-1,1), with u across and v along.
  out[0] = centre - across - along;
  out[1] = centre + across - along;
  out[2] = centre + across + along;
  out[3] = centre - across + along;
  return true;
}

} // namespace

ParticlePass::ParticlePass(DrawCalls& draws)
    : _draws(draws), _program("particles", kVertex, kFragment), _vertexArray(MakeVertexArray()),
      _vertices(MakeBuffer()), _indices(MakeBuffer()), _viewProjection(_program.Uniform("uViewProjection")),
      _cameraPosition(_program.Uniform("uCameraPosition")), _fogRange(_program.Uniform("uFogRange")) {
  _staging.reserve(kCapacity * 4);
  // The same two triangles per dot, for every frame: 4 * kCapacity vertices fit a 16-bit index.
  static_assert(kCapacity * 4 <= 65536);
  std::vector<std::uint16_t> indices;
  indices.reserve(kCapacity * 6);
  for (std::size_t i = 0; i < kCapacity; ++i) {
    const auto b = static_cast<std::uint16_t>(i * 4);
    indices.insert(indices.end(), {b, static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(b + 2), b,
                                   static_cast<std::uint16_t>(b + 2), static_cast<std::uint16_t>(b + 3)});
  }
  glBindVertexArray(_vertexArray.Name());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kCapacity * 4 * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, corner)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
}

void ParticlePass::Draw(const vx::RenderScene& scene, const CameraView& camera, const RenderLook& look) {
  _staging.clear();
  const glm::vec3 corners[4] = {-camera.right - camera.up, camera.right - camera.up, camera.right + camera.up,
                                -camera.right + camera.up};
  const glm::vec2 cornerUv[4] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
  // A particle wholly beyond the fog's end has faded to nothing (the vertex shader fades each corner by its
  // fog), and one outside the view shows nowhere: neither is handed to the rasteriser, which sets up every
  // triangle it gets (about half of the speed lines are beyond the fog or behind the camera at a time).
  const ViewVolume volume(camera.viewProjection, camera.position, look.fogEnd);
  for (const vx::ParticleSystem* system : scene.ParticleSystems()) {
    if (system->ParticleCount() == 0) continue;
    const glm::mat4 toWorld = system->SimulationToWorld();
    const float stretch = system->Stretch();
    for (const vx::Particle& p : system->Particles()) {
      if (_staging.size() + 4 > _staging.capacity()) break;
      if (p.color.a <= 0.0f || p.size <= 0.0f) continue;
      const glm::vec3 centre(toWorld * glm::vec4(p.position, 1.0f));
      const float half = p.size * 0.5f;
      const std::uint8_t color[4] = {ToByte(p.color.r), ToByte(p.color.g), ToByte(p.color.b), ToByte(p.color.a)};
      glm::vec3 quad[4];
      if (!StreakCorners(centre, glm::vec3(toWorld * glm::vec4(system->VelocityOf(p), 0.0f)) * stretch, half,
                         camera.position, quad))
        for (int c = 0; c < 4; ++c) quad[c] = centre + corners[c] * half;
      float reach = 0.0f; // squared, from the centre to the farthest corner
      for (const glm::vec3& corner : quad) reach = std::max(reach, glm::dot(corner - centre, corner - centre));
      if (!volume.MaySee(centre, std::sqrt(reach))) continue;
      for (int c = 0; c < 4; ++c) _staging.push_back({quad[c], cornerUv[c], {color[0], color[1], color[2], color[3]}});
    }
  }
  if (_staging.empty()) return;

  _program.Use();
  glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, glm::value_ptr(camera.viewProjection));
  glUniform3fv(_cameraPosition, 1, &camera.position.x);
  glUniform2f(_fogRange, look.fogStart, look.fogEnd);
  glBindVertexArray(_vertexArray.Name());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
  // New storage of the frame's size, so the driver need not wait for last frame's (nor clear the whole
  // capacity's worth of memory on a software rasteriser).
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_staging.size() * sizeof(Vertex)), _staging.data(),
               GL_STREAM_DRAW);

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  _draws.Elements(GL_TRIANGLES, static_cast<GLsizei>(_staging.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

} // namespace voltrix::app
