#pragma once
// GameHost: what the window and the headless runner share. Makes the engine, installs the settings store,
// seeds the random generator, sets the platform and loads the starting scene, which boots the game.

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

private:
  Options _options;
  std::vector<std::string> _systemLocales;
  std::unique_ptr<vx::Engine> _engine;
};

// The preferred languages the environment names, for headless runs: LANGUAGE's list, then LC_ALL,
// LC_MESSAGES and LANG.
std::vector<std::string> EnvironmentLocales();

} // namespace voltrix::app
