#include "app/render/MeshPass.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "app/render/CameraView.h"
#include "app/render/RenderLook.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"

namespace voltrix::app {

namespace {

constexpr std::size_t kOpaqueReserve = 4096;
constexpr std::size_t kSeeThroughReserve = 1024;
const std::int32_t kColorDim = vx::Material::PropertyId("_ColorDim");
constexpr float kDefaultShade = 0.42f; // the dark side of a material without "_ColorDim", times its colour

const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uViewProjection * world;
}
)";

const char* kFragment = R"(#version 300 es
precision highp float;
in vec3 vWorldPosition;
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uShadeColor;
uniform float uLit;
uniform vec3 uLightDirection; // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform float uSpecular;
uniform float uRim;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
  vec3 toCamera = uCameraPosition - vWorldPosition;
  float distance = length(toCamera);
  vec3 v = toCamera / max(distance, 1e-4);
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n; // quads are seen from both sides
  vec3 l = -uLightDirection;

  vec3 color = uColor.rgb;
  if (uLit > 0.5) {
    // Wrapped diffuse: the terminator is soft, the dark side leans to the shade colour, never to black.
    float diffuse = clamp(dot(n, l) * 0.6 + 0.4, 0.0, 1.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    color = mix(uShadeColor, uColor.rgb * uLightColor, diffuse * diffuse) + uColor.rgb * ambient * 0.18;
    vec3 h = normalize(l + v);
    color += uLightColor * uSpecular * pow(max(dot(n, h), 0.0), 40.0) * step(0.0, dot(n, l));
    color += uSkyAmbient * uRim * pow(1.0 - max(dot(n, v), 0.0), 3.0);
  }
  float fog = smoothstep(uFogRange.x, uFogRange.y, distance);
  fragColor = vec4(mix(color, uFogColor, fog), uColor.a);
}
)";

} // namespace

MeshPass::MeshPass()
    : _program("lit mesh", kVertex, kFragment), _model(_program.Uniform("uModel")),
      _normalMatrix(_program.Uniform("uNormalMatrix")), _viewProjection(_program.Uniform("uViewProjection")),
      _color(_program.Uniform("uColor")), _shadeColor(_program.Uniform("uShadeColor")), _lit(_program.Uniform("uLit")),
      _lightDirection(_program.Uniform("uLightDirection")), _lightColor(_program.Uniform("uLightColor")),
      _skyAmbient(_program.Uniform("uSkyAmbient")), _groundAmbient(_program.Uniform("uGroundAmbient")),
      _specular(_program.Uniform("uSpecular")), _rim(_program.Uniform("uRim")),
      _cameraPosition(_program.Uniform("uCameraPosition")), _fogColor(_program.Uniform("uFogColor")),
      _fogRange(_program.Uniform("uFogRange")) {
  _opaque.reserve(kOpaqueReserve);
  _seeThrough.reserve(kSeeThroughReserve);
}

void MeshPass::Draw(const vx::RenderScene& scene, const CameraView& camera, const RenderLook& look) {
  _program.Use();
  glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, glm::value_ptr(camera.viewProjection));
  glUniform3fv(_lightDirection, 1, &look.lightDirection.x);
  glUniform3fv(_lightColor, 1, &look.lightColor.x);
  glUniform3fv(_skyAmbient, 1, &look.skyAmbient.x);
  glUniform3fv(_groundAmbient, 1, &look.groundAmbient.x);
  glUniform1f(_specular, look.specular);
  glUniform1f(_rim, look.rim);
  glUniform3fv(_cameraPosition, 1, &camera.position.x);
  glUniform3fv(_fogColor, 1, &look.mood.fogColor.x);
  glUniform2f(_fogRange, look.fogStart, look.fogEnd);
  _meshes.Bind();

  // The camera looks along +z through a left-handed view: outward faces run clockwise on the screen.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);

  // The view's planes from its matrix (rows combined), normalised so distances come out in world units.
  const glm::mat4 m = glm::transpose(camera.viewProjection);
  const glm::vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (int i = 0; i < 6; ++i) _planes[i] = planes[i] / glm::length(glm::vec3(planes[i]));

  _drawCount = 0;
  _opaque.clear();
  _seeThrough.clear();
  for (const vx::MeshRenderer* renderer : scene.MeshRenderers()) {
    if (!renderer->Visible()) continue;
    const float alpha = renderer->GetMaterial().Color().a;
    if (alpha <= 0.0f) continue;
    const glm::mat4& model = renderer->WorldMatrix();
    if (!MayShow(model, camera.position, look.fogEnd)) continue;
    std::vector<Placed>& list = alpha < 1.0f ? _seeThrough : _opaque;
    // Beyond the reserve, meshes are left out (the farthest, once sorted, would be the ones to go).
    if (list.size() < list.capacity()) list.push_back({renderer, glm::distance(glm::vec3(model[3]), camera.position)});
  }
  std::sort(_opaque.begin(), _opaque.end(), [](const Placed& a, const Placed& b) { return a.distance < b.distance; });
  for (const Placed& item : _opaque)
    DrawOne(*item.renderer);

  if (_seeThrough.empty()) return;
  std::sort(_seeThrough.begin(), _seeThrough.end(),
            [](const Placed& a, const Placed& b) { return a.distance > b.distance; });
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Placed& item : _seeThrough)
    DrawOne(*item.renderer);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

bool MeshPass::MayShow(const glm::mat4& model, const glm::vec3& eye, float fogEnd) const {
  const glm::vec3 centre(model[3]);
  // Half the diagonal of the placed unit cube, which holds every primitive mesh.
  const float radius = 0.5f * std::sqrt(glm::dot(glm::vec3(model[0]), glm::vec3(model[0])) +
                                        glm::dot(glm::vec3(model[1]), glm::vec3(model[1])) +
                                        glm::dot(glm::vec3(model[2]), glm::vec3(model[2])));
  if (glm::distance(centre, eye) - radius > fogEnd) return false;
  for (const glm::vec4& plane : _planes)
    if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
  return true;
}

void MeshPass::DrawOne(const vx::MeshRenderer& renderer) {
  const glm::mat4 model = renderer.WorldMatrix();
  const glm::mat3 linear(model);
  const float determinant = glm::determinant(linear);
  if (std::abs(determinant) < 1e-12f) return; // scaled flat to nothing
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
  // A mirroring scale turns the winding round.
  glFrontFace(determinant > 0.0f ? GL_CW : GL_CCW);

  const vx::Material& material = renderer.GetMaterial();
  const glm::vec4& color = material.Color();
  const glm::vec3 shade =
      material.HasColor(kColorDim) ? glm::vec3(material.GetColor(kColorDim)) : glm::vec3(color) * kDefaultShade;
  glUniformMatrix4fv(_model, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(_normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4fv(_color, 1, &color.x);
  glUniform3fv(_shadeColor, 1, &shade.x);
  glUniform1f(_lit, material.Shader() == "unlit" ? 0.0f : 1.0f);

  const PrimitiveMeshes::Range& range = _meshes.Of(renderer.Mesh());
  ++_drawCount;
  glDrawElements(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_SHORT,
                 reinterpret_cast<const void*>(range.firstIndexByte));
}

} // namespace voltrix::app
