#pragma once
// ParticlePass: the live particles of every particle system as camera-facing glowing dots, added onto the
// scene (additive blending), depth-tested against the meshes but not hiding each other. All of a frame's
// particles go through one streamed vertex buffer in one draw call.

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "app/render/DrawCalls.h"
#include "app/render/GlObject.h"
#include "app/render/ShaderProgram.h"

namespace vx {
class RenderScene;
}

namespace voltrix::app {

struct CameraView;
struct RenderLook;

class ParticlePass {
public:
  // Particles drawn per frame at most; beyond it the rest of the frame's particles are skipped.
  static constexpr std::size_t kCapacity = 16384;

  // `draws`: the renderer's counter, which outlives the pass.
  explicit ParticlePass(DrawCalls& draws);

  void Draw(const vx::RenderScene& scene, const CameraView& camera, const RenderLook& look);

private:
  struct Vertex {
    glm::vec3 position;    // world
    glm::vec2 corner;      // -1..1 across the dot
    std::uint8_t color[4]; // RGBA
  };

  DrawCalls& _draws;
  ShaderProgram _program;
  GlVertexArray _vertexArray;
  GlBuffer _vertices;
  GlBuffer _indices;
  std::vector<Vertex> _staging; // kCapacity x 4, reserved once
  GLint _viewProjection, _cameraPosition, _fogRange;
};

} // namespace voltrix::app
