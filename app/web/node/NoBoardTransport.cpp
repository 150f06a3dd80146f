// The headless game under Node.js (the benchmark's, see app/web/CMakeLists.txt) has no way to the board: it
// plays as a game given no board address does.

#include "app/board/BoardTransport.h"

namespace voltrix::app {

std::unique_ptr<BoardTransport> MakeBoardTransport(const std::string&) { return nullptr; }

} // namespace voltrix::app
