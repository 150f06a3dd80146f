#include "table/WindowFrames.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "app/core/Options.h"
#include "app/core/ScreenFit.h"
#include "app/render/FontFile.h"
#include "app/render/Renderer.h"
#include "app/sdl/SdlLibrary.h"
#include "app/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "game/flow/LoadingCurtain.h"
#include "support/IdleLobby.h"
#include "support/RunningLevel.h"
#include "table/ChildProcess.h"
#include "table/FrameTimes.h"

namespace voltrix::bench {

namespace {

struct FrameCounts {
  int warmUp;               // frames drawn before any is timed (shaders, buffers, the sky's texture)
  int measured;             // frames timed, each beside an empty frame
  float levelWarmUpSeconds; // of play before the level is first drawn
  float sceneScale;         // the world's share of the window's pixels each way
};

// Every frame ends with glFinish: a swap of SDL's offscreen window does not wait for the rasteriser, and a
// frame is only done when its pixels are.
void EmptyFrame(app::SdlWindow& window, glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.x, size.y);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  window.Swap();
  glFinish();
}

struct SceneFigures {
  explicit SceneFigures(std::size_t count) : frames(count) {}
  FrameTimes frames;
  int draws = 0;      // of the last frame
  int samples = 0;    // per pixel of the scene's target, 0 when it is not multisampled
  int skyBakes = 0;   // of the sky, over the frames measured
  int towerBakes = 0; // of the skyline's towers, likewise
};

// The window's frames of `scene` (the game's frame, its drawing, the swap), each timed beside an empty
// frame so that both see the same load.
template <class Scene>
void MeasureScene(Scene& scene, app::SdlWindow& window, const std::vector<std::uint8_t>& font,
                  const FrameCounts& counts, SceneFigures& figures, FrameTimes& empties) {
  const glm::ivec2 size = window.DrawableSize();
  const app::Viewport viewport = app::FitScreen(size).viewport;
  scene.Engine().SetScreenSize(viewport.width, viewport.height);
  app::Renderer renderer(font, app::RenderLook::LoadFrom(scene.Engine().Config().assetsDirectory));
  renderer.SetSceneScale(app::SceneScale::Fixed(counts.sceneScale));
  const auto frame = [&] {
    scene.Frame();
    renderer.Draw(scene.Engine(), 0, size, viewport);
    window.Swap();
    glFinish();
  };
  for (int i = 0; i < counts.warmUp; ++i) {
    frame();
    EmptyFrame(window, size);
  }
  const int skyBakes = renderer.Backdrop().SkyBakes();
  const int towerBakes = renderer.Backdrop().TowerBakes();
  for (int i = 0; i < counts.measured; ++i) {
    figures.frames.Time(frame);
    empties.Time([&] { EmptyFrame(window, size); });
  }
  figures.draws = renderer.DrawCallsLastFrame();
  figures.samples = renderer.Samples();
  figures.skyBakes = renderer.Backdrop().SkyBakes() - skyBakes;
  figures.towerBakes = renderer.Backdrop().TowerBakes() - towerBakes;
}

// The lobby's frames while the loading curtain covers it and fades away, from the lobby's first frame: the
// renderer is warmed up on another lobby first, so that the frames measured are not its first.
void MeasureCurtain(app::SdlWindow& window, const std::vector<std::uint8_t>& font, const FrameCounts& counts,
                    SceneFigures& figures, FrameTimes& empties) {
  const glm::ivec2 size = window.DrawableSize();
  const app::Viewport viewport = app::FitScreen(size).viewport;
  std::unique_ptr<app::Renderer> renderer;
  const auto frame = [&](IdleLobby& lobby) {
    lobby.Frame();
    renderer->Draw(lobby.Engine(), 0, size, viewport);
    window.Swap();
    glFinish();
  };
  {
    IdleLobby warm(0.0f);
    warm.Engine().SetScreenSize(viewport.width, viewport.height);
    renderer = std::make_unique<app::Renderer>(font, app::RenderLook::LoadFrom(warm.Engine().Config().assetsDirectory));
    renderer->SetSceneScale(app::SceneScale::Fixed(counts.sceneScale));
    for (int i = 0; i < counts.warmUp; ++i)
      frame(warm);
  }
  IdleLobby lobby(0.0f);
  lobby.Engine().SetScreenSize(viewport.width, viewport.height);
  const auto curtainUp = [&] { return lobby.Engine().GetWorld().FindComponent<LoadingCurtain>() != nullptr; };
  for (int i = 0; i < counts.measured && (i == 0 || curtainUp()); ++i) {
    figures.frames.Time([&] { frame(lobby); });
    empties.Time([&] { EmptyFrame(window, size); });
  }
  figures.draws = renderer->DrawCallsLastFrame();
  figures.samples = renderer->Samples();
}

void PrintFigures(const char* scene, SceneFigures& figures) {
  std::printf("%s %.3f\n%s-draws %d\n%s-samples %d\n%s-sky-bakes %d\n%s-tower-bakes %d\n", scene,
              figures.frames.MedianMillis(), scene, figures.draws, scene, figures.samples, scene, figures.skyBakes,
              scene, figures.towerBakes);
}

int Measure(const FrameCounts& counts, glm::ivec2 windowSize) {
  app::SdlLibrary sdl;
  std::string error;
  if (!sdl.Start(SDL_INIT_VIDEO, error)) {
    std::printf("no-gl no video: %s\n", error.c_str());
    return 0;
  }
  std::unique_ptr<app::SdlWindow> window;
  try {
    window = std::make_unique<app::SdlWindow>("Voltrix Runner benchmark", windowSize.x, windowSize.y);
  } catch (const std::runtime_error& e) {
    std::printf("no-gl %s\n", e.what());
    return 0;
  }
  const glm::ivec2 size = window->DrawableSize();
  std::printf("renderer %s\nsize %dx%d\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)), size.x, size.y);
  const std::vector<std::uint8_t> font = app::ReadFontFile(app::FontFile(app::Options{}));
  const auto measured = static_cast<std::size_t>(counts.measured);
  FrameTimes empties(4 * measured);
  SceneFigures run(measured), steered(measured), curtain(measured), lobby(measured);
  {
    RunningLevel level(counts.levelWarmUpSeconds);
    MeasureScene(level, *window, font, counts, run, empties);
  }
  vx::Log::SetStderrEnabled(false); // the level's teardown turned it on again
  {
    RunningLevel level(counts.levelWarmUpSeconds, Steering::Bot);
    MeasureScene(level, *window, font, counts, steered, empties);
  }
  vx::Log::SetStderrEnabled(false);
  MeasureCurtain(*window, font, counts, curtain, empties);
  std::printf("lobby-curtain-frames %zu\n", curtain.frames.Count());
  {
    IdleLobby idle;
    MeasureScene(idle, *window, font, counts, lobby, empties);
  }
  std::printf("empty %.3f\n", empties.MedianMillis());
  PrintFigures("run", run);
  PrintFigures("run-steered", steered);
  PrintFigures("lobby-curtain", curtain);
  PrintFigures("lobby", lobby);
  return 0;
}

// The rest of the line after "`key` " in the child's output.
std::optional<std::string> Field(std::string_view output, std::string_view key) {
  for (std::size_t at = 0; at < output.size();) {
    std::size_t end = output.find('\n', at);
    if (end == std::string_view::npos) end = output.size();
    const std::string_view line = output.substr(at, end - at);
    if (line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == ' ')
      return std::string(line.substr(key.size() + 1));
    at = end + 1;
  }
  return std::nullopt;
}

std::optional<double> NumberField(std::string_view output, std::string_view key) {
  const std::optional<std::string> text = Field(output, key);
  if (!text) return std::nullopt;
  try {
    return std::stod(*text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// One child's figures, or why there are none.
struct WindowReport {
  std::string failure; // the value every row of the child shows instead of a figure; empty when it measured
  std::string renderer, size;
  std::map<std::string, double, std::less<>> numbers; // by their keys in the child's output
  double operator[](std::string_view key) const { return numbers.find(key)->second; }
};

WindowReport ReadReport(const ChildRun& child) {
  WindowReport report;
  if (const std::optional<std::string> reason = Field(child.output, "no-gl")) {
    report.failure = "(no GL context: " + *reason + ")";
    return report;
  }
  if (const std::optional<std::string> error = Field(child.output, "error")) {
    report.failure = "(did not run: " + *error + ")";
    return report;
  }
  for (const char* key : {"empty", "run", "run-draws", "run-samples", "run-steered", "run-steered-sky-bakes",
                          "lobby-curtain", "lobby", "lobby-draws"}) {
    const std::optional<double> number = NumberField(child.output, key);
    if (!number || !child.ok) {
      report.failure = "(did not run: " + (child.ok ? std::string("its figures are missing") : child.ending) + ")";
      return report;
    }
    report.numbers.emplace(key, *number);
  }
  report.renderer = Field(child.output, "renderer").value_or("?");
  report.size = Field(child.output, "size").value_or("?");
  return report;
}

WindowReport MeasureInChild(const std::string& bench, bool quick, const std::string& size, const std::string& threads,
                            const char* sceneScale) {
  std::vector<std::string> args{bench, "--window-frames", "--size", size, "--scene-scale", sceneScale};
  if (quick) args.emplace_back("--quick");
  return ReadReport(RunChild(args, {"SDL_VIDEODRIVER=offscreen", threads}, ""));
}

void AddRows(std::vector<Row>& rows, const WindowReport& report, const std::string& size, const std::string& threads) {
  const auto row = [&](const std::string& figure, const char* format, const std::function<double()>& value) {
    rows.push_back({figure, report.failure.empty() ? Format(format, value()) : report.failure});
  };
  const std::string at = size + ", " + threads;
  row("empty window clear-and-swap " + at + ", median", "%.2f ms", [&] { return report["empty"]; });
  row("window run frame " + at + ", unsteered, median", "%.1f ms", [&] { return report["run"]; });
  row("window run frame " + at + ", steered by the bot, median", "%.1f ms", [&] { return report["run-steered"]; });
  row("window run frame steered / unsteered, " + at, "%.2f x", [&] { return report["run-steered"] / report["run"]; });
  row("window sky bakes over the steered frames, " + at, "%.0f", [&] { return report["run-steered-sky-bakes"]; });
  row("window lobby frame behind the curtain " + at + ", median", "%.1f ms", [&] { return report["lobby-curtain"]; });
  row("window lobby frame, idle, " + at + ", median", "%.1f ms", [&] { return report["lobby"]; });
}

} // namespace

int MeasureWindowFrames(bool quick, glm::ivec2 size, float sceneScale) {
  vx::Log::SetStderrEnabled(false);
  try {
    return Measure(quick ? FrameCounts{3, 8, 2.0f, sceneScale} : FrameCounts{20, 120, 40.0f, sceneScale}, size);
  } catch (const std::exception& e) {
    std::printf("error %s\n", e.what());
    return 1;
  }
}

std::vector<Row> WindowRows(const std::string& bench, bool quick) {
  std::vector<Row> rows;
  bool first = true;
  // The game's window, and a phone's full resolution.
  for (const char* size : {"540x960", "1080x2400"}) {
    // LP_NUM_THREADS=0 rasterises on the calling thread; without it the rasteriser uses every core.
    const WindowReport one = MeasureInChild(bench, quick, size, "LP_NUM_THREADS=0", "1");
    const WindowReport all = MeasureInChild(bench, quick, size, "LP_NUM_THREADS", "1");
    const WindowReport& any = one.failure.empty() ? one : all;
    if (first) {
      rows.push_back({"window GL renderer (SDL offscreen driver)", any.failure.empty() ? any.renderer : any.failure});
      rows.push_back({"window multisampling, samples per pixel",
                      any.failure.empty() ? Format("%.0f", any["run-samples"]) : any.failure});
      for (const char* scene : {"run", "lobby"})
        rows.push_back({std::string("window draws per ") + scene + " frame",
                        any.failure.empty() ? Format("%.0f", any[std::string(scene) + "-draws"]) : any.failure});
      first = false;
    }
    AddRows(rows, one, size, "one thread");
    AddRows(rows, all, size, "all threads");
    // The world at half the pixels each way, as the window's adaptive scene resolution goes at its lowest.
    const std::string halved = std::string(size) + " (world at 0.5)";
    AddRows(rows, MeasureInChild(bench, quick, size, "LP_NUM_THREADS=0", "0.5"), halved, "one thread");
    AddRows(rows, MeasureInChild(bench, quick, size, "LP_NUM_THREADS", "0.5"), halved, "all threads");
  }
  return rows;
}

} // namespace voltrix::bench
