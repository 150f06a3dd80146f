#pragma once

#include <optional>
#include <string_view>

namespace voltrix {

// The windows the game opens by identifier; the values are those stored in the window static data.
enum class WindowId { Unknown = 0, Pause = 1, Leaderboard = 2, Fail = 3, Continue = 4, Settings = 5, Lobby = 6 };

// "Pause" for WindowId::Pause; "Unknown" for any value outside the enumeration.
const char* WindowIdName(WindowId id);
// The identifier named exactly so ("Pause"), or nothing.
std::optional<WindowId> ParseWindowId(std::string_view name);

} // namespace voltrix
