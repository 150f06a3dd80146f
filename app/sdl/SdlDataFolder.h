#pragma once
// The user's data folder of the windowed game, where the settings store lives: SDL's per-user folder of
// the app, created if missing. On Linux that is $XDG_DATA_HOME/voltrix/, else ~/.local/share/voltrix/,
// the folder earlier versions wrote their saves to.

#include <string>

namespace voltrix::app {

// Ends with a path separator; empty (and logged) when the system has no such folder.
std::string UserDataFolder();

} // namespace voltrix::app
