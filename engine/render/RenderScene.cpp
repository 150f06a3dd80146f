#include "engine/render/RenderScene.h"

#include <memory>

#include "engine/core/Engine.h"

namespace vx {

namespace {

constexpr int kModuleOrder = 210;
// Reserved once so that objects recycled by pools (deactivated, reactivated) never grow the lists.
constexpr std::size_t kCameraReserve = 16;
constexpr std::size_t kMeshRendererReserve = 4096;
constexpr std::size_t kParticleSystemReserve = 256;

RenderScene* g_current = nullptr;

[[maybe_unused]] const bool registered =
    EngineModules::Register(kModuleOrder, [](Engine& e) { return std::make_unique<RenderScene>(e); });

} // namespace

RenderScene::RenderScene(Engine&) {
  _cameras.reserve(kCameraReserve);
  _meshRenderers.reserve(kMeshRendererReserve);
  _particleSystems.reserve(kParticleSystemReserve);
  g_current = this;
}

RenderScene::~RenderScene() {
  if (g_current == this) g_current = nullptr;
}

RenderScene* RenderScene::Current() { return g_current; }

} // namespace vx
