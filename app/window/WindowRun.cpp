#include "app/window/WindowRun.h"

#include <cassert>
#include <chrono>
#include <stdexcept>

#include "app/capture/Screenshot.h"
#include "app/core/DecimalNumber.h"
#include "app/core/RunLength.h"
#include "app/core/ScreenFit.h"
#include "app/sdl/SdlHaptics.h"
#include "app/sdl/SdlWindow.h"
#include "app/sdl/WindowSound.h"
#include "engine/ads/AdsNetwork.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"

namespace voltrix::app {

namespace {

constexpr int kHiddenWaitMs = 100;    // how long a hidden window sleeps between looks at its events

} // namespace

WindowRun::WindowRun(const Options& options, std::optional<Script> script, std::optional<Replay> replay,
                     SdlWindow& window, Renderer& renderer, GameHost& host, WindowSound* audio, SdlHaptics* haptics)
    : _options(options), _window(window), _renderer(renderer), _host(host), _audio(audio),
      _driver(options, host, std::move(script), std::move(replay)), _input(_driver.Input()),
      _events(window), _router(*this), _controls(_input),
      _overlay(host.Engine().Ads(), host.Engine().Strings()), _videoInput(host.Engine().Ads()), _pacer(window.Vsync() ? Vsync::Accepted : Vsync::Refused, window.RefreshHz()), _screenshots(options) {
  RouteOutcomesThrough(_input);
  _driver.ActOn(*this); // the script's pointer meets the video overlay as the player's does
  _events.AttachTextEntry(&host.Engine().GetInput().Text());
  _renderer.SetOverlay(&_overlay);
  _renderer.SetSceneScale(options.sceneScale ? SceneScale::Fixed(*options.sceneScale) : SceneScale::Adaptive());
  // The phone's vibration: the rumble of a haptic device, or else a jolt of the camera.
  if (haptics != nullptr && haptics->Available())
    vx::Device::SetVibrator([haptics] { haptics->Rumble(); });
  else
    vx::Device::SetVibrator([this] { _renderer.Shake().Start(); });
  FitViewport();
}

// The renderer outlives the run and the vibrator may hold this object, so both are detached before
// the members they point to are gone.
WindowRun::~WindowRun() {
  vx::Device::SetVibrator({});
  _renderer.SetOverlay(nullptr);
}

int WindowRun::Run() {
  _host.Boot();
  while (!_quit && !Finished()) {
    if (_hidden) {
      _events.Wait(*this, kHiddenWaitMs);
      continue;
    }
    _events.Poll(*this);
    if (_quit) break;
    FitViewport();
    // A replay is paced as live and stepped as recorded.
    const float delta = _pacer.NextFrame();
    const auto began = std::chrono::steady_clock::now(); // the frame's busy time starts after the pacer's wait
    if (!_driver.Frame(delta)) break;
    _renderer.Shake().Advance(_driver.LastDelta());
    Draw();
    for (const std::string& file : _screenshots.TakeDue(Now()))
      TakeScreenshot(file);
    _window.Swap();
    _renderer.ObserveFrame(std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count(),
                           _pacer.PeriodSeconds());
  }
  _host.CheckContent();
  // The last frame's picture, drawn again now that the run is over.
  if (!_screenshots.FinalFile().empty()) {
    Draw();
    TakeScreenshot(_screenshots.FinalFile());
  }
  return _driver.Finish();
}

void WindowRun::FitViewport() {
  const glm::ivec2 framebuffer = _window.DrawableSize();
  if (framebuffer == _framebuffer) return;
  _framebuffer = framebuffer;
  // The command line's safe area, else the display's (a phone's), in the window's points.
  const std::optional<vx::ScreenInsets> points = _options.safeArea ? _options.safeArea : _window.DisplaySafeArea();
  const vx::ScreenInsets safeArea =
      points ? InsetsInPixels(*points, _window.PointSize(), framebuffer) : vx::ScreenInsets{};
  const ScreenFit fit = FitScreen(framebuffer, safeArea);
  _viewport = fit.viewport;
  _router.SetViewport(_viewport);
  // The engine's screen is the game's viewport: input, cameras and the UI all work in its pixels.
  // (A replay sets the screen it was recorded with.)
  if (_viewport.IsEmpty()) return;
  _host.Engine().SetSafeArea(fit.safeArea);
  if (!_driver.Replaying()) _input.SetScreenSize(_viewport.width, _viewport.height);
}

void WindowRun::Draw() { _renderer.Draw(_host.Engine(), 0, _framebuffer, _viewport); }

void WindowRun::TakeScreenshot(const std::string& file) {
  if (_viewport.IsEmpty()) return;
  if (!SaveScreenshot(0, _viewport, _framebuffer.y, file))
    throw std::runtime_error(Printable(file) + ": the screenshot cannot be written");
  _renderer.CheckGlErrors("taking a screenshot");
}

bool WindowRun::Finished() const { return RunIsOver(_options, _driver.Frames(), Now(), std::nullopt); }

double WindowRun::Now() const { return _driver.Now(); }

void WindowRun::OnFocusLost() {
  _router.Cancel();
  if (_driver.Replaying()) return;
  _controls.ReleaseAll();
  _input.PauseForFocusLoss();
}

void WindowRun::OnFocusGained() {
  if (!_driver.Replaying()) _input.RegainFocus();
}

void WindowRun::OnHidden() {
  // A second hidden event in a row does nothing, as does a shown event without a hidden one.
  if (_hidden) return;
  OnFocusLost();
  _hidden = true;
  if (_audio != nullptr) _audio->PauseAll();
}

void WindowRun::OnShown() {
  if (!_hidden) return;
  _hidden = false;
  OnFocusGained();
  _pacer.Restart();
  if (_audio != nullptr) _audio->ResumeAll();
}

void WindowRun::OnFullscreenToggled() { _window.ToggleFullscreen(); }

void WindowRun::OnBack() {
  if (_host.Engine().Ads().ShowingVideo() != nullptr) return; // a video has its own skip button
  _router.Cancel();
  if (_driver.Replaying()) return;
  if (_input.Back()) _quit = true;
}

// A replay plays the recorded keys and pads: the live ones are not heard meanwhile.
void WindowRun::OnDirection(DirectionControl control, bool held) {
  if (!_driver.Replaying()) _controls.OnDirection(control, held);
}

void WindowRun::OnStick(float x) {
  if (!_driver.Replaying()) _controls.OnStick(x);
}

void WindowRun::OnMainButton() {
  if (!_driver.Replaying()) _controls.OnMainButton();
}

void WindowRun::OnStartButton() {
  if (!_driver.Replaying()) _controls.OnStartButton();
}

void WindowRun::OnLowMemory() {
  const std::size_t released = _audio != nullptr ? _audio->ReleaseIdleClips() : 0;
  vx::Log::Warning("the system is low on memory: released " + std::to_string(released) + " decoded sound clips");
}

void WindowRun::Press(glm::vec2 screen) {
  // The choice made at the press holds for the whole gesture: if a video starts under a finger
  // already playing, the game still gets the moves and the release.
  _gestureOnVideo = _videoInput.OnPress(_host.Engine(), screen);
  if (!_gestureOnVideo) _input.Press(screen);
}

void WindowRun::Move(glm::vec2 screen) {
  if (!_gestureOnVideo) _input.Move(screen);
}

void WindowRun::Release(glm::vec2 screen) {
  if (!_gestureOnVideo) {
    _input.Release(screen);
    return;
  }
  _gestureOnVideo = false;
  // Judged here but carried out through _input, not by OnRelease, which would act on the network
  // directly. If the video ended under the finger the tap is None and the release is dropped.
  switch (_videoInput.JudgeRelease(_host.Engine(), screen).tap) {
  case VideoAdInput::Tap::Skip: _input.SkipVideo(); break;
  case VideoAdInput::Tap::Click: _input.ClickVideo(); break;
  case VideoAdInput::Tap::None: break;
  }
}

} // namespace voltrix::app
