#pragma once
// GameHost: what the window and the headless runner share. Makes the engine, installs the settings store,
// seeds the random generator, sets the platform and loads the starting scene, which boots the game.

#include <memory>

#include "app/core/Options.h"
#include "engine/core/Engine.h"

namespace voltrix::app {

class GameHost {
public:
  explicit GameHost(const Options& options);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  vx::Engine& Engine() { return *_engine; }
  // Loads the starting scene: its GameRunner boots the game inside this call.
  void Boot();

private:
  Options _options;
  std::unique_ptr<vx::Engine> _engine;
};

// The user's data folder for the windowed game: $XDG_DATA_HOME/voltrix, else ~/.local/share/voltrix.
std::string DefaultDataDirectory();

} // namespace voltrix::app
