/*
 * Draws the engine's current state into a framebuffer of its own and saves it whenever the
 * schedule says a picture is due. AfterFrame asks the schedule by unscaled time, AtEnd takes the
 * final picture, and both go through Take. The context, the renderer and the framebuffer are kept
 * from one picture to the next.
 */
#include "app/capture/HeadlessScreenshots.h"

#include <string>
#include <stdexcept>

#include "app/capture/EglOffscreenContext.h"
#include "app/capture/Screenshot.h"
#include "app/core/DecimalNumber.h"
#include "app/render/FontFile.h"
#include "app/render/OffscreenFramebuffer.h"
#include "app/render/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace voltrix::app {

HeadlessScreenshots::HeadlessScreenshots(const Options& options)
    : _schedule(options), _font(ReadFontFile(FontFile(options))), _samples(options.samples),
      _sceneScale(options.sceneScale.value_or(1.0f)) {}

HeadlessScreenshots::~HeadlessScreenshots() {
  // The framebuffer and the renderer go first, while the GL context their objects belong to still
  // exists.
  _framebuffer.reset();
  _renderer.reset();
  _context.reset();
}

void HeadlessScreenshots::AfterFrame(vx::Engine& engine) {
  for (const std::string& file : _schedule.TakeDue(engine.GetClock().UnscaledTime()))
    Take(engine, file);
}

void HeadlessScreenshots::AtEnd(vx::Engine& engine) {
  if (!_schedule.FinalFile().empty()) Take(engine, _schedule.FinalFile());
}

void HeadlessScreenshots::Take(vx::Engine& engine, const std::string& file) {
  const glm::ivec2 size(engine.ScreenWidth(), engine.ScreenHeight());
  // Made on first use, so a run in which no picture falls due creates no GL context.
  if (!_context) {
    _context = std::make_unique<EglOffscreenContext>();
    _renderer = std::make_unique<Renderer>(_font, RenderLook::LoadFrom(engine.Config().assetsDirectory), _samples);
    _renderer->SetSceneScale(SceneScale::Fixed(_sceneScale));
  }
  // Replaced only when the engine's screen has changed size since the last picture.
  if (!_framebuffer || _framebuffer->Size() != size) _framebuffer = std::make_unique<OffscreenFramebuffer>(size);
  // The engine's screen is the whole picture, as headless input sees it (the UI fits itself inside).
  const Viewport viewport{0, 0, size.x, size.y};
  _renderer->Draw(engine, _framebuffer->Name(), size, viewport);
  // SaveScreenshot has logged the cause by now; the exception keeps a lost picture from passing
  // unnoticed.
  if (!SaveScreenshot(_framebuffer->Name(), viewport, size.y, file))
    throw std::runtime_error(Printable(file) + ": the screenshot cannot be written");
  vx::Log::Info("draw calls in it: " + std::to_string(_renderer->DrawCallsLastFrame()) + ", for " +
                std::to_string(_renderer->MeshesDrawnLastFrame()) + " meshes");
  _renderer->CheckGlErrors("taking a screenshot");
}

} // namespace voltrix::app
