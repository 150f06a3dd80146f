#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/Options.h"
#include "app/render/FontFile.h"
#include "app/render/OffscreenFramebuffer.h"
#include "app/render/PixelReadback.h"
#include "app/render/Renderer.h"
#include "app/render/VideoAdOverlay.h"
#include "engine/ads/AdsNetwork.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ReferenceScreen.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIRect.h"
#include "support/AllocationCounter.h"
#include "support/EngineFixture.h"
#include "support/SuiteGlContext.h"

namespace voltrix::app {
namespace {

// The same 9:16 shape as the 540 x 960 screen at a third of its size, which keeps drawing and
// reading back cheap.
constexpr int kWidth = 180;
constexpr int kHeight = 320;

vx::EngineConfig SmallScreen() {
  vx::EngineConfig config;
  config.screenWidth = kWidth;
  config.screenHeight = kHeight;
  return config;
}

constexpr int kSamples[] = {0, 4}; // the scene target's, per pixel

// A scene drawn by the real renderer into an offscreen framebuffer of a windowless GLES context: a camera
// looking at an unlit red box, and a UI canvas above it. The context and the renderers serve the whole
// suite; each case runs on a renderer whose scene target is not multisampled and on a multisampled one
// (the sky reaches them in different ways).
class RendererTest : public vx::test::EngineFixture, public ::testing::WithParamInterface<int> {
protected:
  RendererTest() : EngineFixture(SmallScreen()) {}

  static void SetUpTestSuite() {
    if (!gl.Open()) return;
    for (const int samples : kSamples)
      renderers[samples] = std::make_unique<Renderer>(ReadFontFile(FontFile(Options{})), RenderLook{}, samples);
    target = std::make_unique<OffscreenFramebuffer>(glm::ivec2(kWidth, kHeight));
  }
  static void TearDownTestSuite() {
    target.reset();
    renderers.clear();
    gl.Close();
  }

  void SetUp() override {
    if (!gl.IsOpen()) GTEST_SKIP() << gl.SkipReason();

    vx::SceneObject& camera = world().CreateObject("Camera");
    camera.GetTransform().SetLocalPosition({0.0f, 0.0f, -5.0f});
    camera.AddComponent<vx::Camera>();
    cameraObject = &camera;
    vx::SceneObject& box = world().CreateObject("Box");
    box.GetTransform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    auto& mesh = box.AddComponent<vx::MeshRenderer>();
    mesh.OwnMaterial().SetShader("unlit");
    mesh.OwnMaterial().SetColor(glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));

    vx::SceneObject& canvas = world().CreateObject("Canvas");
    canvas.AddComponent<vx::UICanvas>();
    // The top quarter of the screen, green.
    panel = &world().CreateObject("Panel", &canvas.GetTransform());
    auto& rect = panel->AddComponent<vx::UIRect>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.25f});
    rect.SetSize({0.0f, 0.0f});
    image = &panel->AddComponent<vx::Image>();
    image->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
  }
  Renderer& renderer() const { return *renderers.at(GetParam()); }
  void Draw(const Viewport& viewport = {0, 0, kWidth, kHeight}) {
    RunFrames(1);
    renderer().Draw(engine(), target->Name(), {kWidth, kHeight}, viewport);
    ReadPixels(target->Name(), {0, 0, kWidth, kHeight}, kHeight, pixels);
  }
  // Fractions of the screen, y downwards.
  glm::ivec3 At(float x, float y) const {
    const std::size_t i = (static_cast<std::size_t>(y * kHeight) * kWidth + static_cast<std::size_t>(x * kWidth)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  static bool Near(glm::ivec3 a, glm::ivec3 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::ivec3(12))); }
  // Draws the frame of the moment with `drawing` the usual way and the plain way (the picture drawn
  // afresh); returns how many pixels of the usual picture are not found in the plain one within a pixel
  // along their row (the skyline's rows are shifted by whole pixels) and 8 levels of each channel.
  int PixelsStrayingFromPlain(Renderer& drawing) {
    const auto draw = [&] {
      drawing.Draw(engine(), target->Name(), {kWidth, kHeight}, {0, 0, kWidth, kHeight});
      ReadPixels(target->Name(), {0, 0, kWidth, kHeight}, kHeight, pixels);
    };
    draw();
    const std::vector<std::uint8_t> usual = pixels;
    drawing.SetPlainDrawing(true);
    draw();
    drawing.SetPlainDrawing(false);
    int straying = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int px = 0; px < kWidth; ++px) {
        bool found = false;
        for (int dx = -1; dx <= 1 && !found; ++dx) {
          const int qx = std::clamp(px + dx, 0, kWidth - 1);
          const std::size_t a = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(px)) * 4;
          const std::size_t b = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(qx)) * 4;
          found = std::abs(usual[a] - pixels[b]) <= 8 && std::abs(usual[a + 1] - pixels[b + 1]) <= 8 &&
                  std::abs(usual[a + 2] - pixels[b + 2]) <= 8;
        }
        if (!found) ++straying;
      }
    return straying;
  }

  static inline test::SuiteGlContext gl;
  static inline std::map<int, std::unique_ptr<Renderer>> renderers; // by samples
  static inline std::unique_ptr<OffscreenFramebuffer> target;
  vx::SceneObject* cameraObject = nullptr;
  vx::SceneObject* panel = nullptr;
  vx::Image* image = nullptr;
  std::vector<std::uint8_t> pixels;
};

// Takes the network's answers and does nothing with them.
class QuietListener final : public vx::IAdsInitializationListener,
                            public vx::IAdsLoadListener,
                            public vx::IAdsShowListener {
public:
  void OnInitializationComplete() override {}
  void OnInitializationFailed(vx::AdsInitializationError, std::string_view) override {}
  void OnAdLoaded(std::string_view) override {}
  void OnAdFailedToLoad(std::string_view, vx::AdsLoadError, std::string_view) override {}
  void OnShowFailure(std::string_view, vx::AdsShowError, std::string_view) override {}
  void OnShowStart(std::string_view) override {}
  void OnShowClick(std::string_view) override {}
  void OnShowComplete(std::string_view, vx::ShowCompletionState) override {}
};

const glm::ivec3 kRed{255, 0, 0};
const glm::ivec3 kGreen{0, 255, 0};

TEST_P(RendererTest, DrawsTheWorldUnderTheUI) {
  Draw();
  EXPECT_TRUE(Near(At(0.5f, 0.5f), kRed)) << "the box, seen from outside, in its colour";
  EXPECT_TRUE(Near(At(0.5f, 0.1f), kGreen)) << "the panel over the top quarter";
  EXPECT_FALSE(Near(At(0.5f, 0.9f), kRed) || Near(At(0.5f, 0.9f), kGreen) || Near(At(0.5f, 0.9f), glm::ivec3(0)))
      << "the sky below";
  EXPECT_EQ(renderer().GlErrorCount(), 0);
}

// A game narrower than its framebuffer: bars at the sides, the sky's copy and the world inside, in place.
TEST_P(RendererTest, BarsFlankAnInsetGame) {
  constexpr int kBar = 30;
  // What the destination held before (the last frame of a wider game, say) must not show in the bars.
  glBindFramebuffer(GL_FRAMEBUFFER, target->Name());
  glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  Draw({kBar, 0, kWidth - 2 * kBar, kHeight});
  const glm::ivec3 bar(glm::round(glm::vec3(RenderLook{}.letterbox) * 255.0f));
  for (const float x : {0.02f, 0.98f})
    EXPECT_TRUE(Near(At(x, 0.9f), bar)) << x;
  EXPECT_TRUE(Near(At(0.5f, 0.5f), kRed)) << "the box in the middle";
  for (const float x : {0.2f, 0.8f}) // just inside either bar
    EXPECT_FALSE(Near(At(x, 0.9f), bar) || Near(At(x, 0.9f), glm::ivec3(0))) << x << ": the sky";
}

// Boxes behind the camera, beside its view and beyond the fog cost no draw call; one that only pokes
// into the view still gets drawn.
TEST_P(RendererTest, DrawsOnlyMeshesTheCameraCanSee) {
  const struct {
    const char* name;
    glm::vec3 position;
    float size;
  } boxes[] = {
      {"behind", {0.0f, 0.0f, -20.0f}, 1.0f},
      {"beside", {60.0f, 0.0f, 0.0f}, 1.0f},
      {"beyond the fog", {0.0f, 0.0f, 400.0f}, 1.0f},
      {"a wall whose edge shows", {14.0f, 0.0f, 20.0f}, 20.0f},
  };
  for (const auto& b : boxes) {
    vx::SceneObject& box = world().CreateObject(b.name);
    box.GetTransform().SetLocalPosition(b.position);
    box.GetTransform().SetLocalScale(glm::vec3(b.size));
    box.AddComponent<vx::MeshRenderer>();
  }
  Draw();
  Draw(); // a steady frame: the sky is drawn once into its texture and copied from there
  EXPECT_EQ(renderer().MeshesDrawnLastFrame(), 2) << "the red box and the wall";
  if (renderer().Samples() > 0)
    EXPECT_EQ(renderer().DrawCallsLastFrame(), 4) << "the sky's copy, its towers, one for both boxes, the UI";
  else
    EXPECT_EQ(renderer().DrawCallsLastFrame(), 3)
        << "the sky's towers, one for both boxes, the UI; the sky itself is a framebuffer copy";
}

// A camera that follows the robot across the road moves the skyline's towers (each row by its own share)
// over a sky that stays put: the baked pictures are shifted, not made again, and look as the picture drawn
// afresh at that pan does (to a pixel of rounding).
TEST_P(RendererTest, PanningShiftsTheBakedSkylineWithoutBakingIt) {
  vx::SceneObject* camera = cameraObject;
  Draw();
  const int skyBakes = renderer().Backdrop().SkyBakes();
  const int towerBakes = renderer().Backdrop().TowerBakes();
  for (const float x : {-3.0f, 0.37f, 2.9f, 6.5f}) {
    camera->GetTransform().SetLocalPosition({x, 0.0f, -5.0f});
    RunFrames(1);
    EXPECT_LT(PixelsStrayingFromPlain(renderer()), kWidth * kHeight / 200) << "camera at x " << x;
  }
  EXPECT_EQ(renderer().Backdrop().SkyBakes(), skyBakes) << "the sky does not move with the pan";
  EXPECT_EQ(renderer().Backdrop().TowerBakes(), towerBakes) << "the towers were baked wide enough";
  camera->GetTransform().SetLocalPosition({40.0f, 0.0f, -5.0f});
  Draw();
  EXPECT_EQ(renderer().Backdrop().TowerBakes(), towerBakes + 1) << "far beyond the road: baked again around it";
  EXPECT_LT(PixelsStrayingFromPlain(renderer()), kWidth * kHeight / 200) << "baked again around x 40";
}

TEST_P(RendererTest, FillsAndGroupOpacityShowInTheUI) {
  image->SetFill(vx::FillDirection::Horizontal);
  image->SetFillFraction(0.5f);
  Draw();
  EXPECT_TRUE(Near(At(0.25f, 0.1f), kGreen));
  EXPECT_FALSE(Near(At(0.75f, 0.1f), kGreen)) << "only the left half is filled";

  image->SetFill(vx::FillDirection::None);
  panel->AddComponent<vx::CanvasGroup>().SetAlpha(0.0f);
  Draw();
  EXPECT_FALSE(Near(At(0.25f, 0.1f), kGreen)) << "a transparent group hides what is under it";
}

TEST_P(RendererTest, AVideoCoversEverythingAndShowsItsSkipButtonAfterTheFirstSecond) {
  vx::AdsNetwork& network = vx::Engine::Current().Ads();
  QuietListener listener;
  network.SetVideoSeconds(5.0f);
  network.Initialize("", true, &listener);
  RunFrames(2);
  network.Load("Rewarded_Android", &listener);
  RunFrames(2);
  network.Show("Rewarded_Android", &listener);
  VideoAdOverlay overlay(network, engine().Strings());
  renderer().SetOverlay(&overlay);
  const vx::ReferenceScreen screen = vx::ReferenceScreen::Of(engine());
  const vx::PixelRect skip = VideoAdOverlay::SkipButtonRect(screen);
  // Inside the button, left of its label.
  const glm::vec2 onSkip = screen.ToScreen(skip.min + glm::vec2(40.0f, skip.size.y * 0.5f)) /
                           glm::vec2(static_cast<float>(kWidth), static_cast<float>(kHeight));

  Draw();
  EXPECT_FALSE(Near(At(0.5f, 0.1f), kGreen)) << "the UI is under the video";
  EXPECT_LT(At(onSkip.x, onSkip.y).r, 100) << "no skip button in the first second";
  RunSeconds(1.1f);
  Draw();
  EXPECT_GT(At(onSkip.x, onSkip.y).r, 200) << "the skip button";
  EXPECT_EQ(overlay.ShownTexts().skip, "Skip");
  // The video speaks the player's language too, from the next frame on.
  ASSERT_TRUE(engine().Strings().SelectLocale("de"));
  Draw();
  EXPECT_EQ(overlay.ShownTexts().skip, "Überspringen");
  EXPECT_EQ(overlay.ShownTexts().testVideo, "TESTVIDEO");
  engine().Strings().SelectLocale("en");
  renderer().SetOverlay(nullptr);
}

// The world easing into a new look (a harder stretch of the road) bakes the new look's sky once and shows
// the way there as the mix of the two skies, as the picture drawn afresh in the colours of the moment is.
TEST_P(RendererTest, EasingIntoANewLookBakesItsSkyOnce) {
  RenderLook look;
  look.levels[1].skyTop = {0.9f, 0.3f, 0.1f};
  look.levels[1].skyHorizon = {0.2f, 0.8f, 0.4f};
  look.levels[1].skyGround = {0.5f, 0.5f, 0.1f};
  look.levels[1].fogColor = {0.1f, 0.2f, 0.9f};
  Renderer eased(ReadFontFile(FontFile(Options{})), look, GetParam());
  const auto draw = [&] {
    RunFrames(1);
    eased.Draw(engine(), target->Name(), {kWidth, kHeight}, {0, 0, kWidth, kHeight});
    ReadPixels(target->Name(), {0, 0, kWidth, kHeight}, kHeight, pixels);
  };
  draw();
  const int before = eased.Backdrop().SkyBakes();
  engine().RenderModel().SetLookLevel(1);
  std::vector<std::uint8_t> usual;
  for (int frame = 0; frame < 120; ++frame) {
    draw();
    if (frame != 40) continue;
    usual = pixels;
    eased.SetPlainDrawing(true);
    eased.Draw(engine(), target->Name(), {kWidth, kHeight}, {0, 0, kWidth, kHeight});
    ReadPixels(target->Name(), {0, 0, kWidth, kHeight}, kHeight, pixels);
    eased.SetPlainDrawing(false);
    for (const glm::vec2 at : {glm::vec2(0.5f, 0.97f), glm::vec2(0.1f, 0.35f), glm::vec2(0.9f, 0.6f)}) {
      const std::size_t i =
          (static_cast<std::size_t>(at.y * kHeight) * kWidth + static_cast<std::size_t>(at.x * kWidth)) * 4;
      for (std::size_t c = 0; c < 3; ++c)
        EXPECT_NEAR(usual[i + c], pixels[i + c], 3) << "mid-ease, at " << at.x << ", " << at.y;
    }
  }
  EXPECT_EQ(eased.Backdrop().SkyBakes(), before + 1) << "the new look's sky, once";
  // Once the ease is over, the steady frames show the new look whole, the skyline's band over its sky too.
  RunSeconds(10.0f);
  EXPECT_LT(PixelsStrayingFromPlain(eased), kWidth * kHeight / 200);
}

// An opaque image over the whole screen (a loading curtain) hides the world and the UI under it: neither
// is drawn, and the image itself is a clear; what lies over it still shows. A translucent one hides nothing.
TEST_P(RendererTest, AnOpaqueImageOverTheScreenLeavesOutWhatItHides) {
  vx::SceneObject& canvas = world().CreateObject("Curtain");
  canvas.AddComponent<vx::UICanvas>();
  vx::SceneObject& background = world().CreateObject("Background", &canvas.GetTransform());
  auto& rect = background.AddComponent<vx::UIRect>();
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetSize({0.0f, 0.0f});
  auto& curtain = background.AddComponent<vx::Image>();
  curtain.SetColor({0.0f, 0.0f, 1.0f, 1.0f});
  Draw();
  const glm::ivec3 blue{0, 0, 255};
  EXPECT_TRUE(Near(At(0.5f, 0.5f), blue)) << "the box is hidden";
  EXPECT_TRUE(Near(At(0.5f, 0.1f), blue)) << "the panel is hidden";
  EXPECT_EQ(renderer().DrawCallsLastFrame(), 0) << "a clear, no draw";

  vx::SceneObject& over = world().CreateObject("Over", &canvas.GetTransform());
  auto& overRect = over.AddComponent<vx::UIRect>();
  overRect.SetAnchors({0.0f, 0.75f}, {1.0f, 1.0f});
  overRect.SetSize({0.0f, 0.0f});
  over.AddComponent<vx::Image>().SetColor({0.0f, 1.0f, 0.0f, 1.0f});
  Draw();
  EXPECT_TRUE(Near(At(0.5f, 0.9f), kGreen)) << "an image over the curtain";
  EXPECT_EQ(renderer().DrawCallsLastFrame(), 1);

  curtain.SetColor({0.0f, 0.0f, 1.0f, 0.5f});
  Draw();
  EXPECT_FALSE(Near(At(0.5f, 0.5f), blue)) << "the box shows through a translucent curtain";
  EXPECT_GT(renderer().DrawCallsLastFrame(), 2);
}

// A letter no text showed before is baked when it is first drawn, and shows in that very frame.
TEST_P(RendererTest, ALetterShowsTheFirstTimeItIsDrawn) {
  vx::SceneObject& label = world().CreateObject("Label", &panel->GetTransform());
  auto& rect = label.AddComponent<vx::UIRect>();
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetSize({0.0f, 0.0f});
  auto& text = label.AddComponent<vx::TextLabel>();
  text.SetFontSize(300.0f);
  for (const char* letters : {"\u0416", "\u042F\u0429"}) { // letters no other case draws
    text.SetText(letters);
    Draw();
    int inked = 0;
    for (int y = 0; y < kHeight / 4; ++y)
      for (int x = 0; x < kWidth; ++x)
        inked += pixels[(static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4] > 200 ? 1 : 0;
    EXPECT_GT(inked, 100) << letters << ": the white letters over the green panel";
  }
}

// Particles the camera can see are drawn; those wholly beyond the fog's end, faded to nothing, and those
// behind the camera are not handed to the rasteriser at all.
TEST_P(RendererTest, ParticlesShowWhereTheCameraSeesThemAndCostNothingElsewhere) {
  vx::SceneObject& sparks = world().CreateObject("Sparks");
  sparks.GetTransform().SetLocalPosition({1.2f, 0.8f, 0.0f}); // beside the box, in view
  auto& system = sparks.AddComponent<vx::ParticleSystem>();
  system.SetRateOverTime(200.0f);
  RunSeconds(0.5f);
  ASSERT_GT(system.ParticleCount(), 20u);
  sparks.SetActive(false);
  Draw();
  Draw(); // a steady frame: the sky's pictures are baked by now
  const std::vector<std::uint8_t> without = pixels;
  const int drawsWithout = renderer().DrawCallsLastFrame();
  sparks.SetActive(true);
  RunSeconds(0.5f);
  struct Place {
    const char* name;
    glm::vec3 position;
    bool shows;
  };
  for (const Place& place : {Place{"in view", {1.2f, 0.8f, 0.0f}, true}, Place{"beyond the fog", {0.0f, 0.0f, 400.0f}, false},
                             Place{"behind the camera", {0.0f, 0.0f, -40.0f}, false}}) {
    sparks.GetTransform().SetLocalPosition(place.position);
    Draw();
    ASSERT_GT(system.ParticleCount(), 20u) << place.name;
    EXPECT_EQ(renderer().DrawCallsLastFrame(), drawsWithout + (place.shows ? 1 : 0)) << place.name;
    EXPECT_EQ(pixels != without, place.shows) << place.name;
  }
}

// The frame loop allocates nothing once running: no per-frame buffers, strings or callbacks.
TEST_P(RendererTest, ASteadyFrameAllocatesNothing) {
  vx::SceneObject& label = world().CreateObject("Label", &panel->GetTransform());
  label.AddComponent<vx::UIRect>();
  label.AddComponent<vx::TextLabel>().SetText("Score 42 \u26A1");
  vx::SceneObject& sparks = world().CreateObject("Sparks");
  sparks.AddComponent<vx::ParticleSystem>();
  // The world at all the pixels and at half of them: its buffers are made when the size changes, not after.
  for (const float scale : {1.0f, 0.5f}) {
    renderer().SetSceneScale(SceneScale::Fixed(scale));
    for (int i = 0; i < 30; ++i)
      Draw();

    const vx::test::CountAllocations counter;
    for (int i = 0; i < 10; ++i)
      renderer().Draw(engine(), target->Name(), {kWidth, kHeight}, {0, 0, kWidth, kHeight});
    EXPECT_EQ(counter.Count(), 0u) << scale;
  }
  renderer().SetSceneScale(SceneScale::Fixed(1.0f));
}

// The world drawn at a share of the pixels, scaled up; the UI over it at all of them, so a panel and the
// letters on it come out exactly as at full resolution, while the world shows the same picture, softer.
TEST_P(RendererTest, TheWorldTakesTheSceneScaleAndTheUiStaysSharp) {
  vx::SceneObject& label = world().CreateObject("Label", &panel->GetTransform());
  auto& rect = label.AddComponent<vx::UIRect>();
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetSize({0.0f, 0.0f});
  auto& text = label.AddComponent<vx::TextLabel>();
  text.SetText("Sharp 42");
  text.SetFontSize(120.0f);
  Draw();
  const std::vector<std::uint8_t> full = pixels;
  EXPECT_EQ(renderer().SceneSizeLastFrame(), glm::ivec2(kWidth, kHeight));
  constexpr int kPanelRows = kHeight / 4 - 1; // wholly inside the opaque panel
  const std::size_t panelBytes = static_cast<std::size_t>(kPanelRows) * kWidth * 4;
  for (const float scale : {0.5f, 0.75f}) {
    renderer().SetSceneScale(SceneScale::Fixed(scale));
    Draw();
    EXPECT_EQ(renderer().SceneSizeLastFrame(), ScaledSize({kWidth, kHeight}, scale));
    EXPECT_TRUE(std::equal(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(panelBytes), pixels.begin()))
        << scale << ": the panel and its letters, pixel for pixel";
    int differing = 0;
    for (std::size_t i = panelBytes; i < full.size(); i += 4)
      differing += std::abs(full[i] - pixels[i]) + std::abs(full[i + 1] - pixels[i + 1]) > 24 ? 1 : 0;
    const int worldPixels = kWidth * (kHeight - kPanelRows);
    EXPECT_GT(differing, 0) << scale << ": the box's edges are drawn coarser";
    EXPECT_LT(differing, worldPixels / 20) << scale << ": but it is the same picture";
    EXPECT_TRUE(Near(At(0.5f, 0.5f), kRed)) << scale;
  }
  renderer().SetSceneScale(SceneScale::Fixed(1.0f));
  EXPECT_EQ(renderer().GlErrorCount(), 0);
}

// At half the pixels each way the world's pixels become even square blocks, crisp; at another ratio they
// are filtered (blocks of uneven sizes would shimmer as the world moves).
TEST_P(RendererTest, AtHalfTheWorldsPixelsBecomeSquareBlocks) {
  const auto blocksDiffering = [&] {
    int differing = 0;
    for (int y = 0; y + 1 < kHeight; y += 2)
      for (int x = 0; x + 1 < kWidth; x += 2) {
        const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
        const std::size_t row = static_cast<std::size_t>(kWidth) * 4;
        for (const std::size_t j : {i + 4, i + row, i + row + 4})
          differing += std::memcmp(&pixels[i], &pixels[j], 3) != 0 ? 1 : 0;
      }
    return differing;
  };
  panel->SetActive(false); // the world alone
  renderer().SetSceneScale(SceneScale::Fixed(0.5f));
  Draw();
  EXPECT_EQ(blocksDiffering(), 0);
  renderer().SetSceneScale(SceneScale::Fixed(0.75f));
  Draw();
  EXPECT_GT(blocksDiffering(), 0);
  renderer().SetSceneScale(SceneScale::Fixed(1.0f));
  panel->SetActive(true);
}

// A glow behind the world (a halo behind a model) is drawn with the world, at its resolution: hidden by
// the box, shown over the sky around it.
TEST_P(RendererTest, WhatLiesBehindTheWorldStaysBehindItAtAnySceneScale) {
  vx::SceneObject& halo = world().CreateObject("Halo", panel->GetTransform().Parent());
  auto& rect = halo.AddComponent<vx::UIRect>();
  rect.SetAnchors({0.0f, 0.3f}, {1.0f, 0.7f});
  rect.SetSize({0.0f, 0.0f});
  auto& glow = halo.AddComponent<vx::Image>();
  glow.SetColor({0.0f, 0.0f, 1.0f, 1.0f});
  glow.SetBehindWorld(true);
  const glm::ivec3 blue{0, 0, 255};
  for (const float scale : {1.0f, 0.5f}) {
    renderer().SetSceneScale(SceneScale::Fixed(scale));
    Draw();
    EXPECT_TRUE(Near(At(0.5f, 0.5f), kRed)) << scale << ": the box over the glow";
    EXPECT_TRUE(Near(At(0.05f, 0.5f), blue)) << scale << ": the glow over the sky";
    EXPECT_FALSE(Near(At(0.05f, 0.9f), blue)) << scale << ": the sky beyond it";
  }
  renderer().SetSceneScale(SceneScale::Fixed(1.0f));
}

// An adapting scale follows the frames' cost, and its first change is logged once, not at every step.
TEST_P(RendererTest, AnAdaptingSceneScaleLogsItsFirstChangeOnce) {
  constexpr float kPeriod = 1.0f / 60.0f;
  Renderer adapting(ReadFontFile(FontFile(Options{})), RenderLook{}, GetParam());
  adapting.SetSceneScale(SceneScale::Adaptive());
  vx::LogCapture log;
  for (int frame = 0; frame < 8 * SceneScale::kJudgedFrames; ++frame)
    adapting.ObserveFrame(3.0f * kPeriod, kPeriod);
  RunFrames(1);
  adapting.Draw(engine(), target->Name(), {kWidth, kHeight}, {0, 0, kWidth, kHeight});
  EXPECT_EQ(adapting.GetSceneScale().Value(), SceneScale::kMin);
  EXPECT_EQ(adapting.SceneSizeLastFrame(), ScaledSize({kWidth, kHeight}, SceneScale::kMin));
  const auto lines = std::count_if(log.Lines().begin(), log.Lines().end(), [](const vx::LogCapture::Line& line) {
    return line.text.find("scene resolution") != std::string::npos;
  });
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(log.Contains(vx::LogLevel::Info, "the world drawn at 0.875"));
}

// Each renderer counts the draws and the GL errors of its own frames: one made for a second game starts
// from nothing, whatever the first saw.
TEST_P(RendererTest, EachRendererCountsItsOwnDrawsAndErrors) {
  Draw();
  ASSERT_GT(renderer().DrawCallsLastFrame(), 0);
  Renderer second(ReadFontFile(FontFile(Options{})), RenderLook{}, GetParam());
  EXPECT_EQ(second.DrawCallsLastFrame(), 0);
  glEnable(GL_TEXTURE_2D); // no such capability in GLES 3: GL_INVALID_ENUM
  {
    vx::LogCapture log;
    EXPECT_TRUE(second.CheckGlErrors("a test's own call"));
    EXPECT_TRUE(log.Contains(vx::LogLevel::Error, "after a test's own call"));
  }
  EXPECT_GE(second.GlErrorCount(), 1);
  EXPECT_EQ(renderer().GlErrorCount(), 0) << "the other renderer saw none";
}

INSTANTIATE_TEST_SUITE_P(Samples, RendererTest, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return param.param > 0 ? std::to_string(param.param) + "x" : std::string("Plain");
                         });

} // namespace
} // namespace voltrix::app
