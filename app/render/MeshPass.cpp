/*
 * Turns the render model's visible mesh renderers into instances and draws them in runs that share
 * a mesh and a winding. Draw sets the uniforms, filters the renderers and has Queue record an
 * Instance plus a small sortable entry for each; after sorting, Upload copies the instances in
 * drawing order and Issue draws them. Both queues share one buffer, opaque first, so the
 * see-through part starts at the opaque count. The sorts must precede Upload, and Upload must
 * precede Issue, because Issue finds instances by their place in the queue.
 */
#include "app/render/MeshPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "app/render/CameraView.h"
#include "app/render/DrawCalls.h"
#include "app/render/RenderLook.h"
#include "app/render/ViewVolume.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"

namespace voltrix::app {

namespace {

// The reserved capacity is also the limit: Queue drops a see-through renderer that would make this
// vector grow.
constexpr std::size_t kSeeThroughReserve = 1024;
const std::int32_t kColorDim = vx::Material::PropertyId("_ColorDim");
constexpr float kDefaultShade = 0.42f; // the dark side of a material without "_ColorDim", times its colour

// Attribute locations of the per-instance values; the mesh's own are 0 (position) and 1 (normal).
constexpr GLuint kModelLocation = 2;        // four columns
// A matrix attribute takes one location per column, so this one fills 6, 7 and 8 and the colour
// follows at 9. These numbers must match the layout qualifiers in the vertex shader.
constexpr GLuint kNormalMatrixLocation = 6; // three columns
constexpr GLuint kColorLocation = 9;
constexpr GLuint kShadeLocation = 10;

const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;
layout(location = 10) in vec4 aShade;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
flat out vec4 vColor;
flat out vec4 vShade;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vNormal = aNormalMatrix * aNormal;
  vColor = aColor;
  vShade = aShade;
  gl_Position = uViewProjection * world;
}
)";

// With the surface side-on to the sun, dot(n, l) is 0, diffuse is 0.4 and its square gives 0.16 of
// the lit colour; full shade is reached at a dot of about -0.67. The light direction is used
// without normalising, so it has to arrive with unit length.
const char* kFragment = R"(#version 300 es
precision highp float;
in vec3 vWorldPosition;
in vec3 vNormal;
flat in vec4 vColor;
flat in vec4 vShade; // rgb: the dark side's colour; a: 1 lit, 0 unlit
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

  vec3 color = vColor.rgb;
  if (vShade.a > 0.5) {
    // Wrapped diffuse: the terminator is soft, the dark side leans to the shade colour, never to black.
    float diffuse = clamp(dot(n, l) * 0.6 + 0.4, 0.0, 1.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    color = mix(vShade.rgb, vColor.rgb * uLightColor, diffuse * diffuse) + vColor.rgb * ambient * 0.18;
    vec3 h = normalize(l + v);
    color += uLightColor * uSpecular * pow(max(dot(n, h), 0.0), 40.0) * step(0.0, dot(n, l));
    color += uSkyAmbient * uRim * pow(1.0 - max(dot(n, v), 0.0), 3.0);
  }
  float fog = smoothstep(uFogRange.x, uFogRange.y, distance);
  fragColor = vec4(mix(color, uFogColor, fog), vColor.a);
}
)";

// Instances of one group share a mesh and a winding: a mirroring scale turns the winding round.
std::uint32_t GroupOf(vx::PrimitiveMesh mesh, bool mirrored) {
  // The lowest bit holds the winding and the rest the mesh: mesh value 2, mirrored, gives 5, which
  // MeshOf turns back into 2 (5 / 2) and IsMirrored into true (5 & 1).
  return static_cast<std::uint32_t>(mesh) * 2u + (mirrored ? 1u : 0u);
}
vx::PrimitiveMesh MeshOf(std::uint32_t group) { return static_cast<vx::PrimitiveMesh>(group / 2u); }
bool IsMirrored(std::uint32_t group) { return (group & 1u) != 0u; }

} // namespace

MeshPass::MeshPass()
    : _program("lit mesh", kVertex, kFragment), _instanceBuffer(MakeBuffer()),
      _viewProjection(_program.Uniform("uViewProjection")), _lightDirection(_program.Uniform("uLightDirection")),
      _lightColor(_program.Uniform("uLightColor")), _skyAmbient(_program.Uniform("uSkyAmbient")),
      _groundAmbient(_program.Uniform("uGroundAmbient")), _specular(_program.Uniform("uSpecular")),
      _rim(_program.Uniform("uRim")), _cameraPosition(_program.Uniform("uCameraPosition")),
      _fogColor(_program.Uniform("uFogColor")), _fogRange(_program.Uniform("uFogRange")) {
  // Queue compares sizes with these capacities, so the vectors are not reallocated during a frame.
  _instances.reserve(kMaxInstances);
  _upload.reserve(kMaxInstances);
  _opaque.reserve(kMaxInstances);
  _seeThrough.reserve(kSeeThroughReserve);

  _meshes.Bind();
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Name());
  // Storage is allocated once here without data; Upload overwrites the front of it each frame.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxInstances * sizeof(Instance)), nullptr, GL_DYNAMIC_DRAW);
  for (GLuint location = kModelLocation; location <= kShadeLocation; ++location) {
    glEnableVertexAttribArray(location);
    // A divisor of 1 advances the attribute once per instance; with the default of 0 it would
    // advance with every vertex.
    glVertexAttribDivisor(location, 1);
  }
  PointInstancesAt(0);
  glBindVertexArray(0);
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

  const ViewVolume volume(camera.viewProjection, camera.position, look.fogEnd);
  _instances.clear();
  _opaque.clear();
  _seeThrough.clear();
  for (const vx::MeshRenderer* renderer : scene.MeshRenderers()) {
    if (!renderer->Visible()) continue;
    const float alpha = renderer->GetMaterial().Color().a;
    if (alpha <= 0.0f) continue;
    const glm::mat4 model = renderer->WorldMatrix();
    const glm::vec3 centre(model[3]);
    // Every primitive mesh fits in its unit box: the sphere through the scaled box's corners holds it.
    const float radius = 0.5f * std::sqrt(glm::dot(glm::vec3(model[0]), glm::vec3(model[0])) +
                                          glm::dot(glm::vec3(model[1]), glm::vec3(model[1])) +
                                          glm::dot(glm::vec3(model[2]), glm::vec3(model[2])));
    // An unscaled box has a radius of 0.5 * sqrt(3), about 0.87, which is half its diagonal.
    // Drawing one by one bypasses this test, but hidden and fully transparent renderers are still
    // left out.
    if (!_oneDrawEach && !volume.MaySee(centre, radius)) continue;
    Queue(*renderer, model, glm::distance(centre, camera.position), alpha < 1.0f ? _seeThrough : _opaque);
  }
  // Grouping comes first, since only neighbours of one group merge into a draw; distance then
  // orders the instances inside it.
  if (!_oneDrawEach)
    std::sort(_opaque.begin(), _opaque.end(), [](const Queued& a, const Queued& b) {
      return a.group != b.group ? a.group < b.group : a.distance < b.distance;
    });
  // Blending depends on order, so this sort runs in both modes. Equal distances fall back to the
  // instance index, which keeps the render model's order; std::sort alone promises nothing for
  // ties.
  std::sort(_seeThrough.begin(), _seeThrough.end(), [](const Queued& a, const Queued& b) {
    return a.distance != b.distance ? a.distance > b.distance : a.instance < b.instance;
  });
  Upload();

  // The camera looks along +z through a left-handed view: outward faces run clockwise on the screen.
  _meshes.Bind();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  // Opaque meshes must write depth, because the see-through ones drawn next are tested against it.
  glDepthMask(GL_TRUE);
  Issue(_opaque, 0);

  if (!_seeThrough.empty()) {
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque destination stays opaque: a source alpha of 0.25
    // over 1 gives 0.25 + 0.75 = 1, where GL_SRC_ALPHA for both would leave 0.8125.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The depth test stays on, so opaque meshes still hide these, but without depth writes one
    // see-through mesh cannot cut out another.
    glDepthMask(GL_FALSE);
    Issue(_seeThrough, _opaque.size());
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  glBindVertexArray(0);
}

// Adds one renderer to `_instances` and its sort entry to `queue`. The entry refers to the
// instance by index, so sorting moves a few bytes instead of whole matrices.
void MeshPass::Queue(const vx::MeshRenderer& renderer, const glm::mat4& model, float distance,
                     std::vector<Queued>& queue) {
  if (_instances.size() == _instances.capacity() || queue.size() == queue.capacity()) return; // full: not drawn
  const glm::mat3 linear(model);
  const float determinant = glm::determinant(linear);
  // A flattened matrix has no usable inverse for the normals below. A zero scale on just one axis
  // is enough to be skipped here.
  if (std::abs(determinant) < 1e-12f) return; // scaled flat to nothing

  const vx::Material& material = renderer.GetMaterial();
  const glm::vec4& color = material.Color();
  const glm::vec3 shade =
      material.HasColor(kColorDim) ? glm::vec3(material.GetColor(kColorDim)) : glm::vec3(color) * kDefaultShade;
  const float lit = material.Shader() == "unlit" ? 0.0f : 1.0f;
  // The size is read before the instance is pushed, so it is the index the instance is about to
  // get; these two pushes must keep their order.
  queue.push_back({distance, GroupOf(renderer.Mesh(), determinant < 0.0f),
                   static_cast<std::uint32_t>(_instances.size())});
  // The inverse transpose keeps normals perpendicular to the surface under uneven scaling. It may
  // change their length, which the fragment shader corrects by normalising.
  _instances.push_back({model, glm::transpose(glm::inverse(linear)), color, glm::vec4(shade, lit)});
}

void MeshPass::Upload() {
  // Clearing before the early return matters: DrawnMeshes reads this vector's size and must give 0
  // for an empty frame.
  _upload.clear();
  for (const Queued& item : _opaque)
    _upload.push_back(_instances[item.instance]);
  for (const Queued& item : _seeThrough)
    _upload.push_back(_instances[item.instance]);
  if (_upload.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Name());
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(_upload.size() * sizeof(Instance)), _upload.data());
}

// Walks the queue run by run. With groups 2, 2, 5 and `first` at 10, it draws two instances
// starting at 10, then one starting at 12.
void MeshPass::Issue(const std::vector<Queued>& queue, std::size_t first) {
  std::size_t begin = 0;
  while (begin < queue.size()) {
    const std::uint32_t group = queue[begin].group;
    std::size_t end = begin + 1;
    if (!_oneDrawEach)
      while (end < queue.size() && queue[end].group == group) ++end;
    PointInstancesAt(first + begin);
    // Mirroring reverses the winding on the screen, so the front face flips with it; otherwise
    // culling would remove the outside of mirrored meshes.
    glFrontFace(IsMirrored(group) ? GL_CCW : GL_CW);
    const PrimitiveMeshes::Range& range = _meshes.Of(MeshOf(group));
    DrawCalls::ElementsInstanced(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_SHORT,
                                 reinterpret_cast<const void*>(range.firstIndexByte),
                                 static_cast<GLsizei>(end - begin));
    begin = end;
  }
}

// GLES 3.0 has no base instance: the instance attributes are pointed at the run's first instance instead.
void MeshPass::PointInstancesAt(std::size_t first) {
  // glVertexAttribPointer records the buffer bound at the time of the call, so this binding has to
  // come first.
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Name());
  // The byte offset of a member within instance `first`; every attribute shifts by the same whole
  // number of instances.
  const auto at = [first](std::size_t member) {
    return reinterpret_cast<const void*>(first * sizeof(Instance) + member);
  };
  constexpr auto kStride = static_cast<GLsizei>(sizeof(Instance));
  for (GLuint column = 0; column < 4; ++column)
    glVertexAttribPointer(kModelLocation + column, 4, GL_FLOAT, GL_FALSE, kStride,
                          at(offsetof(Instance, model) + column * sizeof(glm::vec4)));
  for (GLuint column = 0; column < 3; ++column)
    glVertexAttribPointer(kNormalMatrixLocation + column, 3, GL_FLOAT, GL_FALSE, kStride,
                          at(offsetof(Instance, normalMatrix) + column * sizeof(glm::vec3)));
  glVertexAttribPointer(kColorLocation, 4, GL_FLOAT, GL_FALSE, kStride, at(offsetof(Instance, color)));
  glVertexAttribPointer(kShadeLocation, 4, GL_FLOAT, GL_FALSE, kStride, at(offsetof(Instance, shade)));
}

} // namespace voltrix::app
