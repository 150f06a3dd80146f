#include "app/window/WindowRun.h"

#include <cassert>

#include "app/capture/Screenshot.h"
#include "app/core/RunLength.h"
#include "app/render/GlErrors.h"
#include "app/render/Letterbox.h"
#include "app/sdl/SdlHaptics.h"
#include "app/sdl/SdlMixerAudioDevice.h"
#include "app/sdl/SdlWindow.h"
#include "app/window/BackKey.h"
#include "app/window/PauseOnFocusLoss.h"
#include "engine/ads/AdsNetwork.h"
#include "engine/platform/Device.h"

namespace voltrix::app {

namespace {

constexpr float kVideoSeconds = 5.0f; // unscaled seconds a video runs in the window
constexpr int kHiddenWaitMs = 100;    // how long a hidden window sleeps between looks at its events

} // namespace

WindowRun::WindowRun(const Options& options, std::optional<Script> script, SdlWindow& window, Renderer& renderer,
                     GameHost& host, SdlMixerAudioDevice* audio, SdlHaptics* haptics)
    : _options(options), _window(window), _renderer(renderer), _host(host), _audio(audio),
      _trace(host.Engine(), options.trace), _script(std::move(script)), _events(window), _router(*this),
      _overlay(host.Engine().Ads()), _videoInput(host.Engine().Ads()), _pacer(!window.Vsync()), _screenshots(options) {
  if (_script) _trace.AddListener([this](std::string_view line) { _script->OnTraceEvent(line, Now()); });
  host.Engine().Ads().SetVideoSeconds(kVideoSeconds);
  _renderer.SetOverlay(&_overlay);
  // The phone's vibration: the rumble of a haptic device, or else a jolt of the camera.
  if (haptics != nullptr && haptics->Available())
    vx::Device::SetVibrator([haptics] { haptics->Rumble(); });
  else
    vx::Device::SetVibrator([this] { _renderer.Shake().Start(); });
  FitViewport();
}

WindowRun::~WindowRun() {
  vx::Device::SetVibrator({});
  _renderer.SetOverlay(nullptr);
}

int WindowRun::Run() {
  _host.Boot();
  vx::Engine& engine = _host.Engine();
  for (std::uint64_t frame = 0; !_quit && !Finished(frame);) {
    if (_hidden) {
      _events.Wait(*this, kHiddenWaitMs);
      continue;
    }
    _events.Poll(*this);
    if (_quit) break;
    FitViewport();
    const float delta = _pacer.NextFrame();
    ReleaseTap();
    if (_script) _script->RunDue(Now(), *this);
    if (_quit) break;
    engine.Frame(delta);
    ++frame;
    _renderer.Shake().Advance(delta);
    Draw();
    for (const std::string& file : _screenshots.TakeDue(Now()))
      TakeScreenshot(file);
    _window.Swap();
  }
  // The last frame's picture, drawn again now that the run is over.
  if (!_screenshots.FinalFile().empty()) {
    Draw();
    TakeScreenshot(_screenshots.FinalFile());
  }
  return 0;
}

void WindowRun::FitViewport() {
  const glm::ivec2 framebuffer = _window.DrawableSize();
  if (framebuffer == _framebuffer) return;
  _framebuffer = framebuffer;
  _viewport = FitLetterbox(framebuffer.x, framebuffer.y);
  _router.SetViewport(_viewport);
  // The engine's screen is the game's viewport: input, cameras and the UI all work in its pixels.
  if (!_viewport.IsEmpty()) _host.Engine().SetScreenSize(_viewport.width, _viewport.height);
}

void WindowRun::Draw() { _renderer.Draw(_host.Engine(), 0, _framebuffer, _viewport); }

void WindowRun::TakeScreenshot(const std::string& file) {
  if (_viewport.IsEmpty()) return;
  SaveScreenshot(0, _viewport, _framebuffer.y, file);
  CheckGlErrors("taking a screenshot");
}

bool WindowRun::Finished(std::uint64_t frame) const { return RunIsOver(_options, frame, Now(), std::nullopt); }

double WindowRun::Now() const { return _host.Engine().GetClock().UnscaledTime(); }

void WindowRun::OnFocusLost() {
  _router.Cancel();
  PauseOnFocusLoss(_host.Engine().GetWorld());
}

void WindowRun::OnHidden() {
  if (_hidden) return;
  OnFocusLost();
  _hidden = true;
  if (_audio != nullptr) _audio->PauseAll();
}

void WindowRun::OnShown() {
  if (!_hidden) return;
  _hidden = false;
  _pacer.Restart();
  if (_audio != nullptr) _audio->ResumeAll();
}

void WindowRun::OnFullscreenToggled() { _window.ToggleFullscreen(); }

void WindowRun::OnBack() {
  if (_host.Engine().Ads().ShowingVideo() != nullptr) return; // a video has its own skip button
  _router.Cancel();
  if (OnBackKey(_host.Engine().GetWorld()) == BackKeyResult::Quit) _quit = true;
}

void WindowRun::Press(glm::vec2 screen) {
  _lastPointer = screen;
  _gestureOnVideo = _videoInput.OnPress(_host.Engine(), screen);
  if (!_gestureOnVideo) _host.Engine().GetInput().QueuePress(screen);
}

void WindowRun::Move(glm::vec2 screen) {
  _lastPointer = screen;
  if (!_gestureOnVideo) _host.Engine().GetInput().QueueMove(screen);
}

void WindowRun::Release(glm::vec2 screen) {
  _lastPointer = screen;
  if (_gestureOnVideo) {
    _gestureOnVideo = false;
    _videoInput.OnRelease(_host.Engine(), screen);
    return;
  }
  _host.Engine().GetInput().QueueRelease(screen);
}

} // namespace voltrix::app
