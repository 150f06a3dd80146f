// The window's cost of a frame: the running level drawn by the real renderer at 540 x 960 into an offscreen
// framebuffer of a windowless GLES context, waited for with glFinish, beside a frame that only clears. With
// Mesa's software renderer the figures are the rasteriser's; LP_NUM_THREADS=0 makes it single-threaded.
// Counters: the draw calls of a frame and the meshes in it. Arg 1 draws the plain way (one draw call per
// mesh renderer, none skipped), as the renderer drew before batching.

#include <benchmark/benchmark.h>

#include <exception>
#include <memory>

#include "app/capture/EglOffscreenContext.h"
#include "app/core/Options.h"
#include "app/render/FontFile.h"
#include "app/render/OffscreenFramebuffer.h"
#include "app/render/Renderer.h"
#include "engine/core/Engine.h"
#include "support/RunningLevel.h"

namespace voltrix::bench {
namespace {

constexpr glm::ivec2 kSize{540, 960};

std::unique_ptr<app::EglOffscreenContext> MakeContext(benchmark::State& state) {
  try {
    return std::make_unique<app::EglOffscreenContext>();
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return nullptr;
  }
}

void DrawRunningLevel(benchmark::State& state) {
  const auto context = MakeContext(state);
  if (!context) return;
  RunningLevel level;
  app::Renderer renderer(app::ReadFontFile(app::FontFile(app::Options{})),
                         app::RenderLook::LoadFrom(level.Engine().Config().assetsDirectory));
  const app::OffscreenFramebuffer target(kSize);
  renderer.SetPlainDrawing(state.range(0) != 0);
  for (auto _ : state) {
    level.Frame();
    renderer.Draw(level.Engine(), target.Name(), kSize, {0, 0, kSize.x, kSize.y});
    glFinish();
  }
  state.counters["draws"] = renderer.DrawCallsLastFrame();
  state.counters["meshes"] = renderer.MeshesDrawnLastFrame();
  state.counters["skyBakes"] = renderer.Backdrop().SkyBakes();
}
BENCHMARK(DrawRunningLevel)->Arg(0)->Arg(1)->Iterations(240)->Unit(benchmark::kMillisecond);

void DrawEmptyFrame(benchmark::State& state) {
  const auto context = MakeContext(state);
  if (!context) return;
  const app::OffscreenFramebuffer target(kSize);
  for (auto _ : state) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.Name());
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
  }
}
BENCHMARK(DrawEmptyFrame)->Iterations(240)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace voltrix::bench
