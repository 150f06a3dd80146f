// voltrix_render_icon: the game's icon, drawn by the game's own renderer: the robot, as the lobby shows it
// on its stand, seen from slightly above on the lobby's night blue. One PNG a size.
//   voltrix_render_icon ASSETS_DIR OUT_DIR NAME SIZE...   writes OUT_DIR/<SIZE>x<SIZE>/apps/NAME.png (the
//                                                        layout of an icon theme)
// Needs an OpenGL ES 3.0 context without a window (Mesa's surfaceless EGL does on a build machine).

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/capture/EglOffscreenContext.h"
#include "app/capture/Screenshot.h"
#include "app/render/FontFile.h"
#include "app/render/OffscreenFramebuffer.h"
#include "app/render/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace {

namespace fs = std::filesystem;
using voltrix::app::Viewport;

constexpr glm::vec4 kNightBlue{0.078f, 0.106f, 0.227f, 1.0f}; // the lobby's sky, #141B3A
constexpr int kSupersampling = 4;                             // samples a pixel on a software rasteriser too

int ParseSize(std::string_view text) {
  int size = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
  if (ec != std::errc() || end != text.data() + text.size() || size < 16 || size > 1024)
    throw std::runtime_error("an icon size is a whole number of pixels (16..1024), not '" + std::string(text) + "'");
  return size;
}

// The robot on its stand, the camera framing it from a little above.
void BuildStage(vx::Engine& engine) {
  vx::SceneObject& cameraObject = engine.GetWorld().CreateObject("Icon Camera");
  vx::Camera& camera = cameraObject.AddComponent<vx::Camera>();
  camera.SetMain(true);
  camera.SetFieldOfView(30.0f);
  camera.SetBackground(kNightBlue);
  cameraObject.GetTransform().SetPosition({0.0f, 3.1f, 12.0f});
  cameraObject.GetTransform().SetLocalEulerAngles({6.0f, 180.0f, 0.0f});
  vx::SceneObject& robot = engine.GetTemplates().Instantiate("UI/Lobby/robot_menu");
  robot.GetTransform().SetLocalEulerAngles({0.0f, -25.0f, 0.0f});
}

void Render(vx::Engine& engine, voltrix::app::Renderer& renderer, int size, const fs::path& file) {
  engine.SetScreenSize(size, size);
  const glm::ivec2 pixels(size, size);
  voltrix::app::OffscreenFramebuffer framebuffer(pixels);
  const Viewport viewport{0, 0, size, size};
  renderer.Draw(engine, framebuffer.Name(), pixels, viewport);
  fs::create_directories(file.parent_path());
  if (!voltrix::app::SaveScreenshot(framebuffer.Name(), viewport, size, file.string()))
    throw std::runtime_error("cannot write " + file.string());
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: voltrix_render_icon ASSETS_DIR OUT_DIR NAME SIZE...\n");
    return 2;
  }
  try {
    const fs::path assets = argv[1];
    const fs::path out = argv[2];
    const std::string name = std::string(argv[3]) + ".png";
    std::vector<int> sizes;
    for (int i = 4; i < argc; ++i)
      sizes.push_back(ParseSize(argv[i]));

    vx::EngineConfig config;
    config.assetsDirectory = assets;
    vx::Engine engine(config);
    BuildStage(engine);
    voltrix::app::EglOffscreenContext context;
    const std::vector<std::uint8_t> font = voltrix::app::ReadFontFile(assets / "Fonts/DejaVuSans.ttf");
    voltrix::app::Renderer renderer(font, voltrix::app::RenderLook::LoadFrom(assets), kSupersampling);
    for (const int size : sizes) {
      const std::string folder = std::to_string(size) + "x" + std::to_string(size);
      Render(engine, renderer, size, out / folder / "apps" / name);
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "voltrix_render_icon: %s\n", e.what());
    return 1;
  }
}
