#pragma once
// The pipe between the server and a worker process. A message is a 4-byte little-endian length and that
// many bytes of JSON; a message is at most kMaxMessageBytes (a replay within the body's bound, and room for
// the fields around it).

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "server/BoardBounds.h"

namespace voltrix::board {

inline constexpr std::size_t kMaxMessageBytes = kMaxBodyBytes * 2; // JSON escapes may grow the replay's text

// Writes the whole message; false when the other end is gone.
bool WriteMessage(int fd, std::string_view message);
// Reads one message; nothing at the end of the stream, on a damaged length or when `deadline` passes.
std::optional<std::string> ReadMessage(int fd, std::optional<std::chrono::steady_clock::time_point> deadline);

} // namespace voltrix::board
