#pragma once

namespace voltrix {

enum class WindowId { Unknown = 0, Pause = 1, Leaderboard = 2, Fail = 3, Continue = 4, Settings = 5, Lobby = 6 };

const char* WindowIdName(WindowId id);

} // namespace voltrix
