#pragma once
// WindowRun: the game in a window. Each frame: the machine's events -> the pointer and the script into the
// engine's input -> the engine's frame at the real frame time -> draw -> screenshots due -> swap.
// Closing the window, --seconds/--frames or the script's quit ends it.

#include <memory>
#include <optional>

#include "app/capture/ScreenshotSchedule.h"
#include "app/core/FrameDriver.h"
#include "app/core/FrameInput.h"
#include "app/core/GameHost.h"
#include "app/core/Options.h"
#include "app/headless/Script.h"
#include "app/render/Renderer.h"
#include "app/render/VideoAdOverlay.h"
#include "app/sdl/SdlEventPump.h"
#include "app/window/FramePacer.h"
#include "app/window/PointerRouter.h"
#include "app/window/PointerSink.h"
#include "app/window/DesktopControls.h"
#include "app/window/VideoAdInput.h"
#include "app/window/WindowEvents.h"

namespace voltrix::app {

class SdlWindow;
class SdlHaptics;
class WindowSound;

class WindowRun final : public WindowEvents, public PointerSink, public ScriptTarget {
public:
  // Everything passed in outlives the run; `audio` and `haptics` may be missing.
  WindowRun(const Options& options, std::optional<Script> script, std::optional<Replay> replay, SdlWindow& window,
            Renderer& renderer, GameHost& host, WindowSound* audio, SdlHaptics* haptics);
  ~WindowRun() override;
  WindowRun(const WindowRun&) = delete;
  WindowRun& operator=(const WindowRun&) = delete;

  int Run();

  void OnQuitRequested() override { _quit = true; }
  // A replay plays the recorded pointer: the live one is not heard meanwhile.
  void OnPointer(const PointerSample& sample) override {
    if (!_driver.Replaying()) _router.Route(sample);
  }
  void OnFocusLost() override;
  void OnFocusGained() override;
  void OnHidden() override;
  void OnShown() override;
  void OnFullscreenToggled() override;
  void OnBack() override;
  void OnLowMemory() override;
  void OnDirection(DirectionControl control, bool held) override;
  void OnStick(float x) override;
  void OnMainButton() override;
  void OnStartButton() override;

  void Press(glm::vec2 screen) override;
  void Move(glm::vec2 screen) override;
  void Release(glm::vec2 screen) override;

  void Press(float x, float y) override { Press(glm::vec2(x, y)); }
  void Move(float x, float y) override { Move(glm::vec2(x, y)); }
  void Release() override { Release(_input.LastPointer()); }
  void Quit() override { _driver.Quit(); }

private:
  void FitViewport();
  void Draw();
  void TakeScreenshot(const std::string& file);
  bool Finished() const;
  double Now() const;

  Options _options;
  SdlWindow& _window;
  Renderer& _renderer;
  GameHost& _host;
  WindowSound* _audio;
  FrameDriver _driver;
  FrameInput& _input; // the driver's
  SdlEventPump _events;
  PointerRouter _router;
  DesktopControls _controls;
  VideoAdOverlay _overlay;
  VideoAdInput _videoInput;
  FramePacer _pacer;
  ScreenshotSchedule _screenshots;
  glm::ivec2 _framebuffer{0};
  Viewport _viewport;
  bool _gestureOnVideo = false; // the held pointer went down on the video overlay
  bool _hidden = false;
  bool _quit = false;
};

} // namespace voltrix::app
