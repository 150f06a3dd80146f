#pragma once
// MeshPass: the mesh renderers of the render model, lit by one sun and a sky/ground ambient, fogged
// towards the horizon. Opaque meshes first, then see-through ones (main colour alpha below 1) from the
// farthest to the nearest.
//
// Shading: a material's main colour on the lit side, its "_ColorDim" colour (or a darker main colour)
// on the side away from the sun, a soft highlight and a rim of sky light at the silhouette. Materials
// with the shader "unlit" keep their main colour everywhere (glowing strips, signs).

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

  void Draw(const vx::RenderScene& scene, const CameraView& camera, const RenderLook& look);

private:
  struct SeeThrough {
    const vx::MeshRenderer* renderer;
    float distance; // from the camera, world units
  };

  void DrawOne(const vx::MeshRenderer& renderer);

  ShaderProgram _program;
  PrimitiveMeshes _meshes;
  std::vector<SeeThrough> _seeThrough; // reserved once; refilled every frame
  GLint _model, _normalMatrix, _viewProjection, _color, _shadeColor, _lit;
  GLint _lightDirection, _lightColor, _skyAmbient, _groundAmbient, _specular, _rim;
  GLint _cameraPosition, _fogColor, _fogRange;
};

} // namespace voltrix::app
