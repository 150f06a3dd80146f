#pragma once
// GameHost: what the window and the headless runner share. Makes the engine, installs the settings store,
// seeds the random generator, sets the platform and loads the starting scene, which boots the game.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/Options.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"

namespace voltrix::app {

class GameHost {
public:
  // `systemLocales`: the machine's preferred languages, most wanted first ("de_DE.UTF-8", "de-AT").
  // `store`: the settings store to install; by default a file store in the data directory, or memory.
  GameHost(const Options& options, std::vector<std::string> systemLocales,
           std::unique_ptr<vx::SettingsStore> store = nullptr);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  vx::Engine& Engine() { return *_engine; }
  // Selects the start locale (see StartLocale) and loads the starting scene: its GameRunner boots the game
  // inside this call. Throws std::runtime_error when --locale names a locale without a table.
  void Boot();

  // Reads and builds every template, scene and data file once (Templates::CheckAll), the first time it is
  // called: a content fault ends the run with its file and JSON path, not a pause window ten minutes in.
  // Throws the first ContentError.
  void CheckContent();
  // Called after each frame: the content check runs after the frame that brings up the lobby, so the first
  // screen does not wait for the files it does not use. A runner also calls CheckContent when it stops, for
  // runs shorter than that.
  void FrameDone();

private:
  // The start scene boots the game in the first frame and the lobby comes up in the second; until a player
  // can touch it, nothing is built that the check has not seen being built.
  static constexpr std::uint64_t kFramesBeforeContentCheck = 2;

  Options _options;
  std::vector<std::string> _systemLocales;
  std::unique_ptr<vx::Engine> _engine;
  std::uint64_t _framesDone = 0;
  bool _contentChecked = false;
};

// The preferred languages the environment names, for headless runs: LANGUAGE's list, then LC_ALL,
// LC_MESSAGES and LANG.
std::vector<std::string> EnvironmentLocales();

} // namespace voltrix::app
