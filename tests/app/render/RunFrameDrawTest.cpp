#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/Options.h"
#include "app/render/FontFile.h"
#include "app/render/OffscreenFramebuffer.h"
#include "app/render/PixelReadback.h"
#include "app/render/Renderer.h"
#include "game/flow/GameBootstrapper.h"
#include "game/flow/GameStateMachine.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/hero/HeroEnergy.h"
#include "game/hero/HeroView.h"
#include "game/services/AllServices.h"
#include "game/services/gameloop/IGameLoopService.h"
#include "support/GameFixture.h"
#include "support/SuiteGlContext.h"

namespace voltrix::app {
namespace {

constexpr int kGpuSamples = 4;

// A frame of a real run (the level booted as the game boots it, the hero kept alive), drawn the usual way
// and the plain way (one draw call per mesh renderer, nothing skipped, round meshes cut in full, every pixel
// lit from the formulas, the sky drawn afresh, multisampled as on a GPU): the batching, the coarser far
// meshes and the cheaper shading may cut the draw calls and the time, not change the picture; nor may drawing without
// multisampling where the rasteriser is a software one, but for the smoothing of the edges.
class RunFrameDrawTest : public test::GameFixture {
protected:
  static void SetUpTestSuite() { gl.Open(); }
  static void TearDownTestSuite() { gl.Close(); }

  void SetUp() override {
    if (!gl.IsOpen()) GTEST_SKIP() << gl.SkipReason();
    size = {engine().ScreenWidth(), engine().ScreenHeight()};
    const std::vector<std::uint8_t> font = ReadFontFile(FontFile(Options{}));
    const RenderLook look = RenderLook::LoadFrom(VOLTRIX_ASSETS_DIR);
    onGpu = std::make_unique<Renderer>(font, look, kGpuSamples);
    chosen = std::make_unique<Renderer>(font, look);
    target = std::make_unique<OffscreenFramebuffer>(size);
    Boot("00_Initial");
    RunFrames(1);
    world().FindComponent<GameBootstrapper>()->GetGame()->StateMachine->Enter<LoadLevelState, std::string>("02_Main");
    RunFrames(1);
    hero = AllServices::Container().Single<IGameLoopService>()->HeroView().Get();
    ASSERT_NE(hero, nullptr);
  }
  void TearDown() override {
    target.reset();
    onGpu.reset();
    chosen.reset();
  }

  void Play(float seconds) {
    for (int frames = static_cast<int>(seconds * 60.0f); frames > 0; --frames) {
      hero->Energy().EnergyParameter().Set(150.0f); // the run goes on
      RunFrames(1);
    }
  }
  // Draws the frame; returns the draw calls it took.
  int Draw(Renderer& renderer, std::vector<std::uint8_t>& pixels) {
    renderer.Draw(engine(), target->Name(), size, {0, 0, size.x, size.y});
    ReadPixels(target->Name(), {0, 0, size.x, size.y}, size.y, pixels);
    return renderer.DrawCallsLastFrame();
  }
  // The share of pixels of either picture that stray more than `tolerance` (in some channel) outside the
  // colours of the other picture's pixel and its eight neighbours. An antialiased edge blends the colours on
  // either side and an aliased one takes one of them: both lie within the other's neighbourhood. A change of
  // shading, colour or place does not.
  double ShareStraying(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int tolerance) const {
    std::size_t differing = 0;
    for (int y = 0; y < size.y; ++y)
      for (int x = 0; x < size.x; ++x)
        if (Strays(a, b, x, y, tolerance) || Strays(b, a, x, y, tolerance)) ++differing;
    return static_cast<double>(differing) / static_cast<double>(size.x * size.y);
  }
  bool Strays(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int x, int y,
              int tolerance) const {
    const auto at = [this](int px, int py, int c) { return static_cast<std::size_t>((py * size.x + px) * 4 + c); };
    for (int c = 0; c < 3; ++c) {
      int low = 255, high = 0;
      for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, size.y - 1); ++ny)
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, size.x - 1); ++nx) {
          low = std::min(low, static_cast<int>(b[at(nx, ny, c)]));
          high = std::max(high, static_cast<int>(b[at(nx, ny, c)]));
        }
      const int value = a[at(x, y, c)];
      if (value < low - tolerance || value > high + tolerance) return true;
    }
    return false;
  }

  static inline test::SuiteGlContext gl;
  glm::ivec2 size{0};
  std::unique_ptr<Renderer> onGpu;  // multisampled as on a GPU
  std::unique_ptr<Renderer> chosen; // antialiased as chosen for the rasteriser at hand
  std::unique_ptr<OffscreenFramebuffer> target;
  HeroView* hero = nullptr;
};

TEST_F(RunFrameDrawTest, UsualFramesLookLikePlainOnesInAFewDrawCalls) {
  // Early in the run, and in the Medium stretch while the world's colours ease into its look.
  const float moments[] = {5.0f, 34.0f};
  float played = 0.0f;
  for (const float moment : moments) {
    Play(moment - played);
    played = moment;
    std::vector<std::uint8_t> usual, plain, unsmoothed;
    const int usualDraws = Draw(*onGpu, usual);
    onGpu->SetPlainDrawing(true);
    const int plainDraws = Draw(*onGpu, plain);
    onGpu->SetPlainDrawing(false);
    Draw(*chosen, unsmoothed);

    EXPECT_LE(usualDraws, 60) << moment << " s in";
    EXPECT_GT(plainDraws, 4 * usualDraws) << moment << " s in: the road holds hundreds of meshes";
    // Far round meshes are cut coarser, which moves a silhouette by a pixel here and there.
    EXPECT_LT(ShareStraying(usual, plain, 8), 0.001) << moment << " s in";
    EXPECT_LT(ShareStraying(unsmoothed, plain, 8), 0.006) << moment << " s in, " << chosen->Samples() << " samples";
  }
}

} // namespace
} // namespace voltrix::app
