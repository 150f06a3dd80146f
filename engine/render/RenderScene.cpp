#include "engine/render/RenderScene.h"

#include <memory>

#include "engine/core/Engine.h"

namespace vx {

namespace {
// Reserved once so that objects recycled by pools (deactivated, reactivated) never grow the lists.
constexpr std::size_t kCameraReserve = 16;
constexpr std::size_t kMeshRendererReserve = 4096;
constexpr std::size_t kParticleSystemReserve = 256;
} // namespace

RenderScene::RenderScene(Engine&) {
  _cameras.reserve(kCameraReserve);
  _meshRenderers.reserve(kMeshRendererReserve);
  _particleSystems.reserve(kParticleSystemReserve);
}

} // namespace vx
