#pragma once
// WebRun: the game in the page. Each of the browser's animation frames: the canvas fitted to the page ->
// the engine's frame at the real frame time (the browser's frame clock, clamped as the window's) -> draw.
// Touch and mouse arrive between frames and go through the same letterbox as the window's. The page going
// into the background opens the pause window, as the window's focus loss does, and holds the sound. Escape
// does what Esc does in the window (BackKey), but in the lobby, where the window quits, the page stays. The
// keys and a game pad (the Gamepad API) steer and press buttons as in the window (DesktopControls).
// A lost WebGL context (the browser reclaiming the GPU) pauses the game as the background does; when it
// comes back, every GL object is made again by a new renderer and the frames go on.
// A script, the bot (--autoplay) and a replay drive the page as they drive the window: their pointer meets
// the video overlay as the player's does, and while a replay plays the live input is not heard.
// --seconds/--frames, a played-out replay and a script's quit end the loop; the page stays as it was drawn
// last, and says how the run ended (window.voltrixRunEnded, the exit code the headless runner would give).

#include <emscripten/html5.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/core/GameHost.h"
#include "app/core/Options.h"
#include "app/core/FrameDriver.h"
#include "app/headless/Script.h"
#include "app/headless/ScriptTarget.h"
#include "app/replay/Replay.h"
#include "app/render/Renderer.h"
#include "app/render/VideoAdOverlay.h"
#include "app/render/Viewport.h"
#include "app/web/FrameTimes.h"
#include "app/web/GamePointer.h"
#include "app/web/WebGamepad.h"
#include "app/web/WebTextEntry.h"
#include "app/web/OpenAlAudioDevice.h"
#include "app/web/WebCanvas.h"
#include "app/web/WebPointerInput.h"
#include "app/window/DesktopControls.h"
#include "app/window/PointerRouter.h"

namespace voltrix::app {

class WebRun final : public ScriptTarget {
public:
  // Makes a renderer on the current GL context: at the start, and again when a lost context is back.
  using RendererFactory = std::function<std::unique_ptr<Renderer>()>;

  // Everything passed in outlives the run; so does the run itself once started (the browser calls it back).
  WebRun(const Options& options, GameHost& host, std::optional<Script> script, std::optional<Replay> replay,
         RendererFactory makeRenderer, OpenAlAudioDevice& audio);
  ~WebRun() override;
  WebRun(const WebRun&) = delete;
  WebRun& operator=(const WebRun&) = delete;

  // Boots the game; frames follow on the browser's animation frames.
  void Start();

  // Where a UI object's centre is on the page, CSS pixels of the window (tests tap there).
  std::optional<glm::vec2> LocateOnPage(const std::string& path) const;

  const FrameTimes& Times() const { return _times; }
  void ResetTimes() { _times = {}; }

  // The script's and the bot's pointer, in the engine's screen pixels.
  void Press(float x, float y) override;
  void Move(float x, float y) override;
  void Release() override;
  void Quit() override { _quit = true; }

private:
  static EM_BOOL OnAnimationFrame(double nowMilliseconds, void* run);
  static EM_BOOL OnVisibilityChange(int eventType, const EmscriptenVisibilityChangeEvent* event, void* run);
  static EM_BOOL OnKeyDown(int eventType, const EmscriptenKeyboardEvent* event, void* run);
  static EM_BOOL OnKeyUp(int eventType, const EmscriptenKeyboardEvent* event, void* run);
  static EM_BOOL OnContextLost(int eventType, const void* reserved, void* run);
  static EM_BOOL OnContextRestored(int eventType, const void* reserved, void* run);

  bool Frame(double nowMilliseconds);
  void FitViewport();
  void OnHidden();
  void OnShown();
  void OnContextLost();
  void OnContextRestored();
  // Hands each renderer made (at start, and again after a lost context) the overlay and the scene's resolution.
  void PrepareRenderer();
  void OnBack();
  bool Finished() const;
  void End();
  void Vibrate();

  Options _options;
  GameHost& _host;
  RendererFactory _makeRenderer;
  // Made before the driver, so that what it logs as it starts stays out of the run's trace, as in the window.
  std::unique_ptr<Renderer> _renderer; // none while the GL context is lost
  FrameDriver _driver; // the page's frame, as the window's and the headless runner's; keys and pads go in
                       // through its FrameInput, as in the window
  DesktopControls _controls;
  WebGamepad _gamepad;
  WebTextEntry _textEntry; // the name field's input box
  OpenAlAudioDevice& _audio;
  WebCanvas _canvas;
  GamePointer _pointer;
  PointerRouter _router;
  WebPointerInput _input;
  VideoAdOverlay _overlay;
  Viewport _viewport;
  FrameTimes _times;
  std::optional<double> _previousFrame; // the browser's frame clock, milliseconds; none after a pause
  bool _hidden = false;
  bool _quit = false; // the script quit
};

} // namespace voltrix::app
