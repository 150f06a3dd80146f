#pragma once
// Engine: one game world with its clock, timed tasks, schedules, scenes, templates, input and modules.
// Frame order: input feed -> physics steps (components, then contacts) -> OnStarted -> OnFrame ->
// repeating schedules -> timed tasks -> tweens -> OnAfterFrame -> pending destructions. The app draws after.

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/time/RepeatingSchedules.h"
#include "engine/time/TaskScheduler.h"

namespace vx {

struct EngineConfig {
  std::filesystem::path assetsDirectory = VOLTRIX_ASSETS_DIR;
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
  Templates& GetTemplates() { return _templates; }
  Input& GetInput() { return _input; }
  const EngineConfig& Config() const { return _config; }

  int ScreenWidth() const { return _config.screenWidth; }
  int ScreenHeight() const { return _config.screenHeight; }
  void SetScreenSize(int width, int height);

  template <class T>
  T* Module() const {
    for (const auto& m : _modules)
      if (auto* t = dynamic_cast<T*>(m.get())) return t;
    return nullptr;
  }

  // One frame of `unscaledDelta` real seconds.
  void Frame(float unscaledDelta);

private:
  EngineConfig _config;
  Clock _clock;
  World _world;
  TaskScheduler _tasks;
  RepeatingSchedules _schedules;
  Templates _templates;
  Scenes _scenes;
  Input _input;
  std::vector<std::unique_ptr<EngineModule>> _modules;
};

} // namespace vx
