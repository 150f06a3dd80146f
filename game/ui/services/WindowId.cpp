/*
 * Converts window identifiers to names and back, with WindowIdName holding the single spelling
 * that parsing compares against.
 */
#include "game/ui/services/WindowId.h"

namespace voltrix {

namespace {

// A new identifier needs an entry here as well as a case in WindowIdName, or its name will not
// parse.
constexpr WindowId kAll[] = {WindowId::Unknown,  WindowId::Pause,    WindowId::Leaderboard, WindowId::Fail,
                             WindowId::Continue, WindowId::Settings, WindowId::Lobby};

} // namespace

const char* WindowIdName(WindowId id) {
  switch (id) {
  case WindowId::Unknown: return "Unknown";
  case WindowId::Pause: return "Pause";
  case WindowId::Leaderboard: return "Leaderboard";
  case WindowId::Fail: return "Fail";
  case WindowId::Continue: return "Continue";
  case WindowId::Settings: return "Settings";
  case WindowId::Lobby: return "Lobby";
  }
  // Reached by values outside the enumeration, such as a cast 9.
  return "Unknown";
}

std::optional<WindowId> ParseWindowId(std::string_view name) {
  // The match is exact, so "Pause" is found and "pause" is not.
  for (WindowId id : kAll)
    if (name == WindowIdName(id)) return id;
  return std::nullopt;
}

} // namespace voltrix
