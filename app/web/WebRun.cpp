#include "app/web/WebRun.h"

#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "app/core/RunLength.h"
#include "app/core/ScreenFit.h"
#include "app/headless/ObjectPath.h"
#include "app/window/FramePacer.h"
#include "engine/ads/AdsNetwork.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/ui/UILayout.h"

namespace voltrix::app {

namespace {

constexpr float kVideoSeconds = 5.0f;                 // unscaled seconds a video runs, as in the window
constexpr float kDisplayPeriodSeconds = 1.0f / 60.0f; // the rate the page is held to
constexpr int kVibrationMilliseconds = 150; // a phone's short buzz

// The phone's own buzz where the browser offers one; false where it does not.
// clang-format off
EM_JS(bool, voltrix_vibrate, (int milliseconds), {
  if (typeof navigator.vibrate !== "function") return false;
  return navigator.vibrate(milliseconds);
});
// What the page's tests and tools wait for: the run is over, with the headless runner's exit code.
EM_JS(void, voltrix_run_ended, (int exitCode), { window.voltrixRunEnded = exitCode; });
// clang-format on

} // namespace

WebRun::WebRun(const Options& options, GameHost& host, std::optional<Script> script, std::optional<Replay> replay,
               RendererFactory makeRenderer, OpenAlAudioDevice& audio)
    : _options(options), _host(host), _makeRenderer(std::move(makeRenderer)), _renderer(_makeRenderer()),
      _driver(options, host, std::move(script), std::move(replay)), _controls(_driver.Input()), _audio(audio),
      _pointer(_driver.Input(), host.Engine(), host.Engine().Ads()), _router(_pointer),
      _input(_canvas, _router, [this] { _audio.Start(); }), _overlay(host.Engine().Ads(), host.Engine().Strings()) {
  RouteOutcomesThrough(_driver.Input());
  _driver.ActOn(*this);
  if (_driver.Replaying())
    _pointer.StopHearing();
  else
    host.Engine().Ads().SetVideoSeconds(kVideoSeconds); // a replay's videos last as long as they did
  PrepareRenderer();
  vx::Device::SetVibrator([this] { Vibrate(); });
  FitViewport();
}

WebRun::~WebRun() { vx::Device::SetVibrator({}); }

void WebRun::PrepareRenderer() {
  _renderer->SetOverlay(&_overlay);
  _renderer->SetSceneScale(_options.sceneScale ? SceneScale::Fixed(*_options.sceneScale) : SceneScale::Adaptive());
}

void WebRun::Start() {
  _host.Boot();
  // Before the first frame: a fault thrown from a frame callback would not reach the page's message.
  _host.CheckContent();
  emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibilityChange);
  // A replay plays the recorded keys and pads: the live ones are not heard meanwhile.
  if (!_driver.Replaying()) {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKeyDown);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKeyUp);
  }
  emscripten_set_webglcontextlost_callback(WebCanvas::kSelector, this, EM_FALSE, OnContextLost);
  emscripten_set_webglcontextrestored_callback(WebCanvas::kSelector, this, EM_FALSE, OnContextRestored);
  emscripten_request_animation_frame_loop(OnAnimationFrame, this);
}

EM_BOOL WebRun::OnAnimationFrame(double nowMilliseconds, void* run) {
  return static_cast<WebRun*>(run)->Frame(nowMilliseconds) ? EM_TRUE : EM_FALSE;
}

EM_BOOL WebRun::OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* run) {
  WebRun& self = *static_cast<WebRun*>(run);
  if (event->hidden)
    self.OnHidden();
  else
    self.OnShown();
  return EM_FALSE;
}

// Taking the event (true) tells the browser that the page can restore its context.
EM_BOOL WebRun::OnContextLost(int, const void*, void* run) {
  static_cast<WebRun*>(run)->OnContextLost();
  return EM_TRUE;
}

EM_BOOL WebRun::OnContextRestored(int, const void*, void* run) {
  static_cast<WebRun*>(run)->OnContextRestored();
  return EM_TRUE;
}

// The renderer goes now, while its GL objects' deletion does nothing (the browser has freed them): deleted
// on the context once it is back, they would be another context's.
void WebRun::OnContextLost() {
  if (_renderer == nullptr) return;
  vx::Log::Info("the graphics context is lost: the game waits for it");
  OnHidden();
  _renderer.reset();
}

void WebRun::OnContextRestored() {
  if (_renderer != nullptr) return;
  // The loss itself is reported once, by the first error query after it.
  while (glGetError() != GL_NO_ERROR) {
  }
  _renderer = _makeRenderer();
  PrepareRenderer();
  vx::Log::Info("the graphics context is back: every GL object made again");
  OnShown();
}

namespace {

// The steering control a key stands for: A and D by their place on the keyboard, as in the window.
std::optional<DirectionControl> SteeringKey(std::string_view code) {
  if (code == "ArrowLeft") return DirectionControl::ArrowLeft;
  if (code == "ArrowRight") return DirectionControl::ArrowRight;
  if (code == "KeyA") return DirectionControl::KeyA;
  if (code == "KeyD") return DirectionControl::KeyD;
  return std::nullopt;
}

bool IsMainButtonKey(std::string_view code) { return code == "Enter" || code == "NumpadEnter" || code == "Space"; }

} // namespace

// Only the game's keys are taken from the page (others keep their browser meaning, and arrows and Space no
// longer scroll it), and no key repeat.
EM_BOOL WebRun::OnKeyDown(int, const EmscriptenKeyboardEvent* event, void* run) {
  WebRun& self = *static_cast<WebRun*>(run);
  const std::string_view code(event->code);
  if (const std::optional<DirectionControl> steer = SteeringKey(code)) {
    self._controls.OnDirection(*steer, true);
    return EM_TRUE;
  }
  if (IsMainButtonKey(code)) {
    if (!event->repeat) self._controls.OnMainButton();
    return EM_TRUE;
  }
  if (std::string_view(event->key) != "Escape") return EM_FALSE;
  if (!event->repeat) self.OnBack();
  return EM_TRUE;
}

EM_BOOL WebRun::OnKeyUp(int, const EmscriptenKeyboardEvent* event, void* run) {
  const std::optional<DirectionControl> steer = SteeringKey(event->code);
  if (!steer) return EM_FALSE;
  static_cast<WebRun*>(run)->_controls.OnDirection(*steer, false);
  return EM_TRUE;
}

bool WebRun::Frame(double nowMilliseconds) {
  if (Finished()) {
    End();
    return false;
  }
  if (_renderer == nullptr) return true; // until the GL context is back
  // Lost since the last frame, and its event not yet here.
  if (emscripten_is_webgl_context_lost(emscripten_webgl_get_current_context())) {
    OnContextLost();
    return true;
  }
  const double started = emscripten_get_now();
  FitViewport();
  const double interval = _previousFrame ? nowMilliseconds - *_previousFrame : 1000.0 / 60.0;
  _previousFrame = nowMilliseconds;
  const float delta = std::clamp(static_cast<float>(interval / 1000.0), 0.0f, FramePacer::kMaxFrameSeconds);

  vx::Engine& engine = _host.Engine();
  if (!_driver.Replaying()) _gamepad.Poll(_controls);
  _textEntry.Sync(engine.GetInput().Text());
  // The engine's share is the driver's frame alone, as the headless runner's: the page's own work (its
  // layout read, the pads) and the drawing are around it.
  const double engineStarted = emscripten_get_now();
  if (!_driver.Frame(delta)) {
    End();
    return false;
  }
  const double engineDone = emscripten_get_now();
  _renderer->Shake().Advance(_driver.LastDelta());
  _renderer->Draw(engine, 0, _canvas.Size(), _viewport);
  // The time between animation frames is the page's only measure of what a frame costs, the browser's
  // compositing included: the scene's resolution adapts to it.
  _renderer->ObserveFrame(static_cast<float>(interval / 1000.0), kDisplayPeriodSeconds);
  const double done = emscripten_get_now();
  _times.Add(engineDone - engineStarted, done - started, interval, delta);
  return true;
}

void WebRun::FitViewport() {
  if (!_canvas.Fit()) return;
  // The command line's safe area (in CSS pixels), else the page's own (CSS env(safe-area-inset-*)).
  const vx::ScreenInsets safeArea = _options.safeArea ? _canvas.InPixels(*_options.safeArea) : _canvas.SafeArea();
  const ScreenFit fit = FitScreen(_canvas.Size(), safeArea);
  _viewport = fit.viewport;
  _router.SetViewport(_viewport);
  // The engine's screen is the game's viewport: input, cameras and the UI all work in its pixels.
  if (_viewport.IsEmpty()) return;
  _host.Engine().SetSafeArea(fit.safeArea);
  if (!_driver.Replaying()) _driver.Input().SetScreenSize(_viewport.width, _viewport.height);
}

void WebRun::OnHidden() {
  if (_hidden) return;
  _hidden = true;
  _router.Cancel();
  _controls.ReleaseAll();
  if (!_driver.Replaying()) _driver.Input().PauseForFocusLoss();
  _audio.PauseAll();
}

void WebRun::OnShown() {
  if (!_hidden) return;
  _hidden = false;
  if (!_driver.Replaying()) _driver.Input().RegainFocus();
  _previousFrame.reset(); // the time away is not a frame
  _audio.ResumeAll();
}

void WebRun::OnBack() {
  if (_host.Engine().Ads().ShowingVideo() != nullptr) return; // a video has its own skip button
  _router.Cancel();
  if (_driver.Replaying()) return;
  // A page cannot close itself: the lobby's quit leaves it as it is.
  _driver.Input().Back();
}

bool WebRun::Finished() const {
  return _quit || RunIsOver(_options, _driver.Frames(), _driver.Now(), std::nullopt);
}

// Once, after the last frame: the record written, a replay's parting reported.
void WebRun::End() {
  voltrix_run_ended(_driver.Finish());
}

void WebRun::Press(float x, float y) { _pointer.Press({x, y}); }

void WebRun::Move(float x, float y) { _pointer.Move({x, y}); }

void WebRun::Release() { _pointer.Release(_pointer.Last()); }

void WebRun::Vibrate() {
  if (!voltrix_vibrate(kVibrationMilliseconds) && _renderer != nullptr) _renderer->Shake().Start();
}

std::optional<glm::vec2> WebRun::LocateOnPage(const std::string& path) const {
  const vx::SceneObject* target = FindByPath(_host.Engine().GetWorld(), path);
  if (target == nullptr) return std::nullopt;
  const std::optional<glm::vec2> screen = vx::UILayout::ScreenCenterOf(*target, _host.Engine());
  if (!screen) return std::nullopt;
  // The engine's screen begins at the viewport's corner, so that offset is added first. With the
  // viewport at x 100, a centre at 50 is framebuffer pixel 150; at scale 2 and a canvas origin of
  // 10, that is 85 on the page.
  const glm::vec2 framebuffer = *screen + glm::vec2(static_cast<float>(_viewport.x), static_cast<float>(_viewport.y));
  return _canvas.ToClient(framebuffer);
}

} // namespace voltrix::app
