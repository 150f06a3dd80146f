#pragma once
// MeshPass: the mesh renderers of the render model, lit by one sun and a sky/ground ambient, fogged
// towards the horizon. Opaque meshes first, from the nearest to the farthest, then see-through ones (main
// colour alpha below 1) from the farthest to the nearest.
//
// Shading: a material's main colour on the lit side, its "_ColorDim" colour (or a darker main colour)
// on the side away from the sun, a soft highlight and a rim of sky light at the silhouette. Materials
// with the shader "unlit" keep their main colour everywhere (glowing strips, signs).

#include <glm/glm.hpp>
#include <vector>

#include "app/render/PrimitiveMeshes.h"
#include "app/render/ShaderProgram.h"

namespace vx {
class MeshRenderer;
class RenderScene;
} // namespace vx

namespace voltrix::app {

struct CameraView;
struct RenderLook;

class MeshPass {
public:
  MeshPass();

  // Draws what the camera can see: a mesh whose bounds lie wholly outside the view, or wholly beyond the
  // fog's end (where it would show only as fog, which the sky behind it shows too), is skipped.
  void Draw(const vx::RenderScene& scene, const CameraView& camera, const RenderLook& look);
  // The draw calls of the last frame.
  int DrawCount() const { return _drawCount; }

private:
  struct Placed {
    const vx::MeshRenderer* renderer;
    float distance; // from the camera, world units
  };

  void DrawOne(const vx::MeshRenderer& renderer);
  // Whether the bounding sphere of a unit mesh placed by `model` may show: inside every plane of the view
  // and nearer than `fogEnd` to the camera.
  bool MayShow(const glm::mat4& model, const glm::vec3& eye, float fogEnd) const;

  ShaderProgram _program;
  PrimitiveMeshes _meshes;
  // Reserved once, refilled every frame: opaque meshes drawn nearest first (what lies behind them then
  // fails the depth test instead of being shaded and painted over), see-through ones farthest first.
  std::vector<Placed> _opaque;
  std::vector<Placed> _seeThrough;
  glm::vec4 _planes[6];                // of this frame's view, pointing inwards, normalised
  int _drawCount = 0;
  GLint _model, _normalMatrix, _viewProjection, _color, _shadeColor, _lit;
  GLint _lightDirection, _lightColor, _skyAmbient, _groundAmbient, _specular, _rim;
  GLint _cameraPosition, _fogColor, _fogRange;
};

} // namespace voltrix::app
