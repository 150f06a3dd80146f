#include "app/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "app/render/Antialiasing.h"
#include "app/render/CameraView.h"
#include "app/render/OverlayLayer.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "engine/time/Time.h"
#include "engine/ui/ReferenceScreen.h"

namespace voltrix::app {

namespace {
constexpr float kHorizonWithoutCamera = -0.35f; // a scene with no camera shows mostly sky

// The CPU time the whole process has spent, all its threads (a software rasteriser's among them), in
// seconds; negative where the platform does not tell (a page, whose drawing the browser does elsewhere).
double ProcessCpuSeconds() {
#if defined(__EMSCRIPTEN__)
  return -1.0;
#else
  timespec now{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now) != 0) return -1.0;
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
#endif
}

int MaxSamples() {
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  return static_cast<int>(maxSamples);
}

AntialiasingChoice Choose(const RenderLook& look, std::optional<int> forced) {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const AntialiasingChoice choice = ChooseAntialiasing(name != nullptr ? name : "", look.antialiasing.gpu,
                                                       look.antialiasing.software, forced, MaxSamples());
  vx::Log::Info("antialiasing: " +
                (choice.samples > 0 ? std::to_string(choice.samples) + "x multisampling" : std::string("none")) + " (" +
                choice.reason + ")");
  return choice;
}
} // namespace

Renderer::Renderer(std::span<const std::uint8_t> font, RenderLook look, std::optional<int> samples)
    : _look(std::move(look)), _chosenSamples(Choose(_look, samples).samples),
      _gpuSamples(std::min(_look.antialiasing.gpu, MaxSamples())), _shown(_look), _ease{_look.mood, _look.mood, 1.0f},
      _atlas(font), _target(_chosenSamples), _backdrop(_draws), _meshes(_draws), _particles(_draws),
      _ui(_atlas, _draws) {
  _glErrors.Check("setting up the renderer");
}

void Renderer::EaseMood(int level) {
  // Eased in the game's own time, so a picture taken now and then (headless) shows what a player would see.
  const double now = vx::Time::UnscaledTime();
  const float elapsed = static_cast<float>(std::max(now - _moodTime, 0.0));
  _moodTime = now;
  const Mood& target = _look.levels[static_cast<std::size_t>(std::clamp(level, 0, RenderLook::kLevels - 1))];
  // An ease of the same shape as stepping towards the target by 1 - exp(-elapsed / kMoodSeconds) each frame,
  // kept as where it started and how far it has come, so the sky can be baked at both ends.
  if (!(target == _ease.to)) _ease = {_shown.mood, target, 0.0f};
  _ease.progress = 1.0f - (1.0f - _ease.progress) * std::exp(-elapsed / kMoodSeconds);
  _shown.mood = Mood::Blend(_ease.from, _ease.to, _ease.progress);
}

void Renderer::ObserveFrame(float frameSeconds, float periodSeconds) {
  const double cpuNow = ProcessCpuSeconds();
  const float cpuSeconds =
      cpuNow >= 0.0 && _cpuAtLastFrame >= 0.0 ? static_cast<float>(cpuNow - _cpuAtLastFrame) : -1.0f;
  _cpuAtLastFrame = cpuNow;
  if (!_sceneScale.Observe(frameSeconds, periodSeconds, cpuSeconds) || _sceneScaleLogged) return;
  _sceneScaleLogged = true;
  char line[300];
  std::snprintf(line, sizeof line,
                "scene resolution: the world drawn at %.3g of the screen's pixels each way, as frames missed the "
                "display's %.1f ms or kept the processor busy for more than %.0f%% of it (the last took %.1f ms, "
                "%.1f ms of CPU time); it adapts from here on, never below %.3g, and the UI keeps every pixel",
                static_cast<double>(_sceneScale.Value()), static_cast<double>(periodSeconds * 1000.0f),
                static_cast<double>(SceneScale::kCpuShare * 100.0f), static_cast<double>(frameSeconds * 1000.0f),
                static_cast<double>(cpuSeconds * 1000.0f), static_cast<double>(SceneScale::kMin));
  vx::Log::Machine(vx::LogLevel::Info, line);
}

void Renderer::Draw(vx::Engine& engine, GLuint destination, glm::ivec2 size, const Viewport& viewport) {
  if (viewport.IsEmpty()) return; // a minimised window: nothing to show
  _draws.Restart();
  const glm::ivec2 game(viewport.width, viewport.height);
  const glm::vec2 gamePixels(game);

  const vx::Camera* camera = vx::Camera::Main();
  const std::optional<CameraView> view =
      camera != nullptr ? std::optional<CameraView>(CameraView::Of(*camera, _shake.Offset())) : std::nullopt;
  if (view) EaseMood(engine.RenderModel().LookLevel());
  // The UI first: an opaque image over the whole viewport (the loading curtain) hides the world, which is
  // then not drawn at all.
  _ui.Collect(engine);
  const std::optional<glm::vec4>& cover = _ui.Cover();
  _sceneSize = cover ? glm::ivec2(0) : ScaledSize(game, _sceneScale.Value());
  if (!cover) DrawWorld(engine.RenderModel(), view ? &*view : nullptr, _sceneSize, gamePixels);

  // The bars around the game (if any show), then the world, scaled up, and the UI over it.
  glBindFramebuffer(GL_FRAMEBUFFER, destination);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, size.x, size.y);
  if (viewport.x != 0 || viewport.y != 0 || viewport.width != size.x || viewport.height != size.y) {
    glClearColor(_look.letterbox.r, _look.letterbox.g, _look.letterbox.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  if (cover) {
    glEnable(GL_SCISSOR_TEST);
    SetGlViewport(viewport, size.y);
    glClearColor(cover->r, cover->g, cover->b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  } else {
    _target.Present(destination, destination != 0, viewport, size.y);
    glEnable(GL_SCISSOR_TEST);
    SetGlViewport(viewport, size.y);
  }
  if (_overlay != nullptr) _overlay->AddTo(_ui, vx::ReferenceScreen::Of(engine));
  _ui.Draw(_look, gamePixels);
  glDisable(GL_SCISSOR_TEST);
  _drawCalls = _draws.Count();
  _glErrors.Check("drawing a frame");
}

void Renderer::DrawWorld(const vx::RenderScene& scene, const CameraView* view, glm::ivec2 size, glm::vec2 gamePixels) {
  _target.Begin(size);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, size.x, size.y);
  const glm::vec2 pixels(size);
  // The sky covers every colour pixel, and comes before anything else: a software rasteriser runs a
  // framebuffer copy as a pass of its own after what was queued before it, which with nothing queued is free.
  _backdrop.Draw(_shown, _ease, view ? view->horizon : kHorizonWithoutCamera, view ? view->position.x : 0.0f, pixels,
                 _target.Multisampled());
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  if (view) {
    _meshes.Draw(scene, *view, _shown, pixels.y);
    _particles.Draw(scene, *view, _shown);
  }
  // In the UI's own pixels, which the GL viewport maps onto the world's.
  _ui.DrawBehindWorld(_look, gamePixels);
}

} // namespace voltrix::app
