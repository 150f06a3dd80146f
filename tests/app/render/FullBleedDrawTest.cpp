#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/Options.h"
#include "app/core/ScreenFit.h"
#include "app/render/FontFile.h"
#include "app/render/OffscreenFramebuffer.h"
#include "app/render/PixelReadback.h"
#include "app/render/Renderer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "support/GameFixture.h"
#include "support/SuiteGlContext.h"
#include "support/TestScreen.h"

namespace voltrix::app {
namespace {

using test::Display;

// The lobby and a run drawn by the real renderer at every portrait shape the game fills, with and without
// cut-outs, laid out as a headless screenshot is (ScreenFit): no row or column near the edges is a flat bar.
class FullBleedDraw : public test::GameFixture, public ::testing::WithParamInterface<Display> {
protected:
  static void SetUpTestSuite() { gl.Open(); }
  static void TearDownTestSuite() { gl.Close(); }

  void SetUp() override {
    if (!gl.IsOpen()) GTEST_SKIP() << gl.SkipReason();
    const ScreenFit fit = FitScreen({GetParam().width, GetParam().height}, GetParam().safeArea);
    ASSERT_EQ(fit.viewport.width, GetParam().width) << "filled edge to edge";
    ASSERT_EQ(fit.viewport.height, GetParam().height) << "filled edge to edge";
    engine().SetScreenSize(fit.viewport.width, fit.viewport.height);
    engine().SetSafeArea(fit.safeArea);
    size = {fit.viewport.width, fit.viewport.height};
    renderer = std::make_unique<Renderer>(ReadFontFile(FontFile(Options{})), RenderLook::LoadFrom(VOLTRIX_ASSETS_DIR));
    target = std::make_unique<OffscreenFramebuffer>(size);
    Boot();
  }
  void TearDown() override {
    target.reset();
    renderer.reset();
  }

  // Draws the frame; the lines near the edges (the outer 4 % of rows and of columns) that are one flat dark
  // colour, as "row 12" or "column 3".
  std::vector<std::string> FlatDarkEdgeLines() {
    renderer->Draw(engine(), target->Name(), size, {0, 0, size.x, size.y});
    ReadPixels(target->Name(), {0, 0, size.x, size.y}, size.y, pixels);
    std::vector<std::string> flat;
    const int rows = std::max(size.y / 25, 1);
    const int columns = std::max(size.x / 25, 1);
    for (int y = 0; y < size.y; ++y)
      if ((y < rows || y >= size.y - rows) && FlatDark(0, y, 1, 0, size.x)) flat.push_back("row " + std::to_string(y));
    for (int x = 0; x < size.x; ++x)
      if ((x < columns || x >= size.x - columns) && FlatDark(x, 0, 0, 1, size.y))
        flat.push_back("column " + std::to_string(x));
    return flat;
  }
  // Whether `count` pixels from (x, y) by steps of (dx, dy) are all alike and dark.
  bool FlatDark(int x, int y, int dx, int dy, int count) const {
    constexpr int kDark = 24; // the brightest channel of a bar's colour, at most
    constexpr int kAlike = 6; // channel difference still the same colour
    const auto at = [&](int i, int c) {
      return static_cast<int>(pixels[static_cast<std::size_t>(((y + dy * i) * size.x + x + dx * i) * 4 + c)]);
    };
    for (int i = 0; i < count; ++i)
      for (int c = 0; c < 3; ++c)
        if (at(i, c) > kDark || std::abs(at(i, c) - at(0, c)) > kAlike) return false;
    return true;
  }

  static inline test::SuiteGlContext gl;
  glm::ivec2 size{0};
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<OffscreenFramebuffer> target;
  std::vector<std::uint8_t> pixels;
};

TEST_P(FullBleedDraw, TheLobbyAndARunReachEveryEdge) {
  RunSeconds(1.5f);
  EXPECT_EQ(FlatDarkEdgeLines(), std::vector<std::string>{}) << "the lobby";
  vx::SceneObject* play = nullptr;
  world().ForEachObject([&](vx::SceneObject& o) {
    if (play == nullptr && o.Name() == "PlayButton" && o.ActiveInHierarchy()) play = &o;
  });
  ASSERT_NE(play, nullptr);
  play->GetComponent<vx::Button>()->Click();
  RunSeconds(6.0f);
  EXPECT_EQ(FlatDarkEdgeLines(), std::vector<std::string>{}) << "a run";
}

INSTANTIATE_TEST_SUITE_P(Screens, FullBleedDraw, ::testing::ValuesIn(test::PortraitDisplays()),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace voltrix::app
