#include "game/ui/services/WindowId.h"

namespace voltrix {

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
  return "Unknown";
}

} // namespace voltrix
