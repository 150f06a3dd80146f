/*
 * Moves whole messages over a pipe, where one read or write may transfer just part of the bytes.
 * Both helpers loop until the count is done and retry after a signal.
 */
#include "server/WorkerChannel.h"

#include <cerrno>
#include <cstdint>

#include <poll.h>
#include <unistd.h>

namespace voltrix::board {

namespace {

bool WriteAll(int fd, const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t written = ::write(fd, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

// The deadline covers the whole count: the time left is computed anew each round, so bytes that
// trickle in do not extend it. Less than 1 ms left counts as passed. A read of 0 bytes is the end
// of the stream and fails.
bool ReadAll(int fd, char* bytes, std::size_t count, std::optional<std::chrono::steady_clock::time_point> deadline) {
  while (count > 0) {
    if (deadline) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd wait{fd, POLLIN, 0};
      const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) return false;
    }
    const ssize_t got = ::read(fd, bytes, count);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bytes += got;
    count -= static_cast<std::size_t>(got);
  }
  return true;
}

} // namespace

bool WriteMessage(int fd, std::string_view message) {
  if (message.size() > kMaxMessageBytes) return false;
  const auto size = static_cast<std::uint32_t>(message.size());
  const char length[4] = {static_cast<char>(size & 0xff), static_cast<char>((size >> 8) & 0xff),
                          static_cast<char>((size >> 16) & 0xff), static_cast<char>((size >> 24) & 0xff)};
  return WriteAll(fd, length, sizeof length) && WriteAll(fd, message.data(), message.size());
}

std::optional<std::string> ReadMessage(int fd, std::optional<std::chrono::steady_clock::time_point> deadline) {
  unsigned char length[4];
  if (!ReadAll(fd, reinterpret_cast<char*>(length), sizeof length, deadline)) return std::nullopt;
  std::uint32_t size = 0;
  // Starts at the highest byte: 2c 01 00 00 gives 0, 0, 1 and then 256 + 44 = 300.
  for (int i = 3; i >= 0; --i) size = (size << 8) | length[i];
  // Checked before the string is allocated, so a damaged length cannot ask for gigabytes.
  if (size > kMaxMessageBytes) return std::nullopt;
  std::string message(size, '\0');
  if (!ReadAll(fd, message.data(), message.size(), deadline)) return std::nullopt;
  return message;
}

} // namespace voltrix::board
