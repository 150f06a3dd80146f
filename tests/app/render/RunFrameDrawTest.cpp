#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/capture/EglOffscreenContext.h"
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

namespace voltrix::app {
namespace {

// A frame of a real run (the level booted as the game boots it, the hero kept alive), drawn batched and
// drawn the plain way (one draw call per mesh renderer, nothing skipped): the batching may cut the draw
// calls, not change the picture.
class RunFrameDrawTest : public test::GameFixture {
protected:
  static void SetUpTestSuite() {
    try {
      context = std::make_unique<EglOffscreenContext>();
    } catch (const std::exception& e) {
      skipReason = e.what();
    }
  }
  static void TearDownTestSuite() { context.reset(); }

  void SetUp() override {
    if (!context) GTEST_SKIP() << skipReason;
    size = {engine().ScreenWidth(), engine().ScreenHeight()};
    renderer = std::make_unique<Renderer>(ReadFontFile(FontFile(Options{})), RenderLook::LoadFrom(VOLTRIX_ASSETS_DIR));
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
    renderer.reset();
  }

  void Play(float seconds) {
    for (int frames = static_cast<int>(seconds * 60.0f); frames > 0; --frames) {
      hero->Energy().EnergyParameter().Set(150.0f); // the run goes on
      RunFrames(1);
    }
  }
  // Draws the frame; returns the draw calls it took.
  int Draw(std::vector<std::uint8_t>& pixels) {
    renderer->Draw(engine(), target->Name(), size, {0, 0, size.x, size.y});
    ReadPixels(target->Name(), {0, 0, size.x, size.y}, size.y, pixels);
    return renderer->DrawCallsLastFrame();
  }
  // The share of pixels whose colours lie farther apart than `tolerance` in some channel.
  static double ShareDiffering(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int tolerance) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i + 3 < a.size(); i += 4)
      for (std::size_t c = 0; c < 3; ++c)
        if (std::abs(static_cast<int>(a[i + c]) - static_cast<int>(b[i + c])) > tolerance) {
          ++differing;
          break;
        }
    return static_cast<double>(differing) / static_cast<double>(a.size() / 4);
  }

  static inline std::unique_ptr<EglOffscreenContext> context;
  static inline std::string skipReason;
  glm::ivec2 size{0};
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<OffscreenFramebuffer> target;
  HeroView* hero = nullptr;
};

TEST_F(RunFrameDrawTest, BatchedFramesLookLikePlainOnesInAFewDrawCalls) {
  // Early in the run, and in the Medium stretch while the world's colours ease into its look.
  const float moments[] = {5.0f, 34.0f};
  float played = 0.0f;
  for (const float moment : moments) {
    Play(moment - played);
    played = moment;
    std::vector<std::uint8_t> batched, plain;
    const int batchedDraws = Draw(batched);
    renderer->SetPlainDrawing(true);
    const int plainDraws = Draw(plain);
    renderer->SetPlainDrawing(false);

    EXPECT_LE(batchedDraws, 60) << moment << " s in";
    EXPECT_GT(plainDraws, 4 * batchedDraws) << moment << " s in: the road holds hundreds of meshes";
    EXPECT_LT(ShareDiffering(batched, plain, 8), 0.002) << moment << " s in";
  }
}

} // namespace
} // namespace voltrix::app
