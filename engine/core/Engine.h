#pragma once
// Engine: one game world with its clock, timed tasks, schedules, scenes, templates, input and the
// subsystems the frame drives. Every subsystem is a named member, created in the order listed below and
// destroyed in reverse, after the scene objects that use it. Frame() documents the order of a frame.

#include <filesystem>
#include <memory>

#include "engine/core/Scenes.h"
#include "engine/core/ScreenInsets.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/time/RepeatingSchedules.h"
#include "engine/time/TaskScheduler.h"

namespace vx {

class AdsNetwork;
class AnimationLibrary;
class Audio;
class Localization;
class MaterialLibrary;
class Physics;
class RenderScene;
class Templates;
class TweenSystem;
class UICanvases;
class UIEventSystem;

struct EngineConfig {
  std::filesystem::path assetsDirectory = VOLTRIX_ASSETS_DIR;
  // Assets the build makes (the synthesised sound clips), kept out of the source tree; searched before
  // assetsDirectory for sound clips, and skipped where it does not exist (a package with one assets folder).
  std::filesystem::path generatedAssetsDirectory = VOLTRIX_GENERATED_ASSETS_DIR;
  int screenWidth = 540;  // pixels
  int screenHeight = 960; // pixels
};

class Engine {
public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine the game runs in; one at a time per process.
  static Engine& Current();
  static bool HasCurrent();

  World& GetWorld() { return _world; }
  Clock& GetClock() { return _clock; }
  TaskScheduler& Tasks() { return _tasks; }
  RepeatingSchedules& Schedules() { return _schedules; }
  Scenes& GetScenes() { return _scenes; }
  Templates& GetTemplates() { return *_templates; }
  Input& GetInput() { return _input; }
  const EngineConfig& Config() const { return _config; }

  UICanvases& Canvases() { return *_canvases; }
  Physics& GetPhysics() { return *_physics; }
  UIEventSystem& UIEvents() { return *_uiEvents; }
  Localization& Strings() { return *_strings; }
  Audio& GetAudio() { return *_audio; }
  TweenSystem& Tweens() { return *_tweens; }
  MaterialLibrary& Materials() { return *_materials; }
  AdsNetwork& Ads() { return *_ads; }
  RenderScene& RenderModel() { return *_renderModel; }
  AnimationLibrary& Animations() { return *_animations; }

  int ScreenWidth() const { return _config.screenWidth; }
  int ScreenHeight() const { return _config.screenHeight; }
  void SetScreenSize(int width, int height);
  // Where buttons and texts may go (UI canvases lay their children out inside it); the world and the
  // backdrops of windows still fill the whole screen. Fitted to the screen (ScreenInsets::FittedTo).
  ScreenInsets SafeArea() const { return _safeArea.FittedTo(_config.screenWidth, _config.screenHeight); }
  void SetSafeArea(ScreenInsets insets) { _safeArea = insets; }

  // Whether the player is with the game: false from a focus loss (another window in front, the app sent
  // to the background) until the focus comes back. What counts down in real time waits meanwhile.
  bool HasFocus() const { return _hasFocus; }
  void SetFocus(bool hasFocus) { _hasFocus = hasFocus; }

  // One frame of `unscaledDelta` real seconds.
  void Frame(float unscaledDelta);

private:
  // Makes this engine the current one for its whole life: declared first, so it is set before any member
  // is built and cleared only after the last one is gone. It also starts and ends the game's share of the
  // process-wide services (Engine.cpp).
  class CurrentSlot {
  public:
    explicit CurrentSlot(Engine& engine);
    ~CurrentSlot();
    CurrentSlot(const CurrentSlot&) = delete;
    CurrentSlot& operator=(const CurrentSlot&) = delete;
  };

  void RunPhysicsSteps();

  CurrentSlot _current;
  EngineConfig _config;
  ScreenInsets _safeArea; // screen pixels, as given
  Clock _clock;
  World _world;
  TaskScheduler _tasks;
  RepeatingSchedules _schedules;
  std::unique_ptr<Templates> _templates;
  Scenes _scenes;
  Input _input;
  std::unique_ptr<UICanvases> _canvases;
  std::unique_ptr<Physics> _physics;
  std::unique_ptr<UIEventSystem> _uiEvents;
  std::unique_ptr<Localization> _strings;
  std::unique_ptr<Audio> _audio;
  std::unique_ptr<TweenSystem> _tweens;
  std::unique_ptr<MaterialLibrary> _materials;
  std::unique_ptr<AdsNetwork> _ads;
  std::unique_ptr<RenderScene> _renderModel;
  std::unique_ptr<AnimationLibrary> _animations;
  bool _hasFocus = true;
};

} // namespace vx
