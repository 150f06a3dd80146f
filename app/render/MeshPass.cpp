#include "app/render/MeshPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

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

// A round mesh less wide than these on the screen is drawn coarsely cut: its few pixels look the same (its
// outline strays from the round one by under a pixel), and a far battery costs a tenth of the triangles.
// A software rasteriser pays for every triangle it sets up, more so once the world is drawn at fewer pixels.
constexpr float kCoarseBelowPixels = 40.0f; // across its bounding sphere
constexpr float kTinyBelowPixels = 16.0f;   // likewise

// Instances of one group share a mesh, its detail and a winding: a mirroring scale turns the winding round.
constexpr auto kDetails = static_cast<std::uint32_t>(std::size(kAllDetails));
std::uint32_t GroupOf(vx::PrimitiveMesh mesh, MeshDetail detail, bool mirrored) {
  return (static_cast<std::uint32_t>(mesh) * kDetails + static_cast<std::uint32_t>(detail)) * 2u + (mirrored ? 1u : 0u);
}
vx::PrimitiveMesh MeshOf(std::uint32_t group) { return static_cast<vx::PrimitiveMesh>(group / 2u / kDetails); }
MeshDetail DetailOf(std::uint32_t group) { return static_cast<MeshDetail>((group / 2u) % kDetails); }

// The cut of `mesh` for a bounding sphere `pixels` wide on the screen.
MeshDetail DetailFor(vx::PrimitiveMesh mesh, float pixels) {
  if (!IsRound(mesh) || pixels >= kCoarseBelowPixels) return MeshDetail::Full;
  return pixels >= kTinyBelowPixels ? MeshDetail::Coarse : MeshDetail::Tiny;
}
bool IsMirrored(std::uint32_t group) { return (group & 1u) != 0u; }

} // namespace

MeshPass::MeshPass(DrawCalls& draws) : _draws(draws), _instanceBuffer(MakeBuffer()) {
  _instances.reserve(kMaxInstances);
  _upload.reserve(kMaxInstances);
  _opaque.reserve(kMaxInstances);
  _seeThrough.reserve(kSeeThroughReserve);

  _meshes.Bind();
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxInstances * sizeof(Instance)), nullptr, GL_DYNAMIC_DRAW);
  for (GLuint location = kModelLocation; location <= kShadeLocation; ++location) {
    glEnableVertexAttribArray(location);
    glVertexAttribDivisor(location, 1);
  }
  PointInstancesAt(0);
  glBindVertexArray(0);
}

void MeshPass::Draw(const vx::RenderScene& scene, const CameraView& camera, const RenderLook& look,
                    float viewportHeight) {
  _shading.Use(_oneDrawEach, camera, look);

  const ViewVolume volume(camera.viewProjection, camera.position, look.fogEnd);
  // Pixels across the screen per world unit across the view, at a distance of one world unit.
  const float pixelsPerUnit = camera.projection[1][1] * viewportHeight * 0.5f;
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
    if (!_oneDrawEach && !volume.MaySee(centre, radius)) continue;
    const float distance = glm::distance(centre, camera.position);
    const MeshDetail detail = _oneDrawEach ? MeshDetail::Full
                                           : DetailFor(renderer->Mesh(), 2.0f * radius * pixelsPerUnit /
                                                                             std::max(distance, 1e-3f));
    Queue(*renderer, model, distance, detail, alpha < 1.0f ? _seeThrough : _opaque);
  }
  if (!_oneDrawEach)
    std::sort(_opaque.begin(), _opaque.end(), [](const Queued& a, const Queued& b) {
      return a.group != b.group ? a.group < b.group : a.distance < b.distance;
    });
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
  glDepthMask(GL_TRUE);
  Issue(_opaque, 0);

  if (!_seeThrough.empty()) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    Issue(_seeThrough, _opaque.size());
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  glBindVertexArray(0);
}

void MeshPass::Queue(const vx::MeshRenderer& renderer, const glm::mat4& model, float distance, MeshDetail detail,
                     std::vector<Queued>& queue) {
  if (_instances.size() == _instances.capacity() || queue.size() == queue.capacity()) return; // full: not drawn
  const glm::mat3 linear(model);
  const float determinant = glm::determinant(linear);
  if (std::abs(determinant) < 1e-12f) return; // scaled flat to nothing

  const vx::Material& material = renderer.GetMaterial();
  const glm::vec4& color = material.Color();
  const glm::vec3 shade =
      material.HasColor(kColorDim) ? glm::vec3(material.GetColor(kColorDim)) : glm::vec3(color) * kDefaultShade;
  const float lit = material.Shader() == "unlit" ? 0.0f : 1.0f;
  queue.push_back(
      {distance, GroupOf(renderer.Mesh(), detail, determinant < 0.0f), static_cast<std::uint32_t>(_instances.size())});
  _instances.push_back({model, glm::transpose(glm::inverse(linear)), color, glm::vec4(shade, lit)});
}

void MeshPass::Upload() {
  _upload.clear();
  for (const Queued& item : _opaque)
    _upload.push_back(_instances[item.instance]);
  for (const Queued& item : _seeThrough)
    _upload.push_back(_instances[item.instance]);
  if (_upload.empty()) return;
  // New storage of the frame's size, so the driver need not wait for last frame's draws to finish with it.
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_upload.size() * sizeof(Instance)), _upload.data(),
               GL_STREAM_DRAW);
}

void MeshPass::Issue(const std::vector<Queued>& queue, std::size_t first) {
  std::size_t begin = 0;
  while (begin < queue.size()) {
    const std::uint32_t group = queue[begin].group;
    std::size_t end = begin + 1;
    if (!_oneDrawEach)
      while (end < queue.size() && queue[end].group == group)
        ++end;
    PointInstancesAt(first + begin);
    glFrontFace(IsMirrored(group) ? GL_CCW : GL_CW);
    const PrimitiveMeshes::Range& range = _meshes.Of(MeshOf(group), DetailOf(group));
    _draws.ElementsInstanced(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_SHORT,
                             reinterpret_cast<const void*>(range.firstIndexByte), static_cast<GLsizei>(end - begin));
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
