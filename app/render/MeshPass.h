#pragma once
// MeshPass: the mesh renderers of the render model, lit by one sun and a sky/ground ambient, fogged
// towards the horizon. Opaque meshes first, then see-through ones (main colour alpha below 1) from the
// farthest to the nearest. Meshes the camera cannot see, or wholly beyond the fog, are skipped
// (ViewVolume.h).
//
// Drawing: every renderer becomes one instance (its placement and its material's colours) in a buffer
// filled once a frame, and each primitive mesh is drawn once for all its opaque instances, nearest first
// so that the depth test spares the shading of what is hidden: a handful of draw calls whatever the road
// holds. See-through instances keep their far-to-near order; a run of them with the same mesh is one draw.
// Round meshes that show only a few pixels across are drawn from a coarser cut of the mesh.
//
// Shading (MeshShading.h): a material's main colour on the lit side, its "_ColorDim" colour (or a darker main colour)
// on the side away from the sun, a soft highlight and a rim of sky light at the silhouette. Materials
// with the shader "unlit" keep their main colour everywhere (glowing strips, signs).

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "app/render/DrawCalls.h"
#include "app/render/GlObject.h"
#include "app/render/MeshShading.h"
#include "app/render/PrimitiveMeshes.h"

namespace vx {
class MeshRenderer;
class RenderScene;
} // namespace vx

namespace voltrix::app {

struct CameraView;
struct RenderLook;

class MeshPass {
public:
  // Instances beyond this many in a frame are not drawn (the farthest see-through ones first).
  static constexpr std::size_t kMaxInstances = 4096;

  // `draws`: the renderer's counter, which outlives the pass.
  explicit MeshPass(DrawCalls& draws);

  // `viewportHeight`: pixels.
  void Draw(const vx::RenderScene& scene, const CameraView& camera, const RenderLook& look, float viewportHeight);

  // One draw call per renderer in the render model's order, none skipped, lit by the reference shading:
  // the plain way of drawing, kept to check the picture of the usual way against.
  void SetOneDrawEach(bool oneDrawEach) { _oneDrawEach = oneDrawEach; }
  // The mesh renderers the last Draw showed.
  int DrawnMeshes() const { return static_cast<int>(_upload.size()); }

private:
  // One renderer as the vertex shader reads it (attributes 2 to 10, one step per instance).
  struct Instance {
    glm::mat4 model;
    glm::mat3 normalMatrix;
    glm::vec4 color;
    glm::vec4 shade; // rgb: the colour of the side away from the sun; a: 1 lit, 0 unlit
  };
  struct Queued {
    float distance;      // from the camera, world units
    std::uint32_t group; // mesh, detail and winding: instances drawn together
    std::uint32_t instance;
  };

  void Queue(const vx::MeshRenderer& renderer, const glm::mat4& model, float distance, MeshDetail detail,
             std::vector<Queued>& queue);
  void Upload();
  // Draws `queue` in its order, a run of one group at a time; `first` is where it starts in the upload.
  void Issue(const std::vector<Queued>& queue, std::size_t first);
  void PointInstancesAt(std::size_t first);

  DrawCalls& _draws;
  MeshShading _shading;
  PrimitiveMeshes _meshes;
  GlBuffer _instanceBuffer;
  std::vector<Instance> _instances; // reserved once; refilled every frame, in the render model's order
  std::vector<Instance> _upload;    // the same in drawing order
  std::vector<Queued> _opaque;      // reserved once; refilled every frame
  std::vector<Queued> _seeThrough;  // likewise
  bool _oneDrawEach = false;
};

} // namespace voltrix::app
