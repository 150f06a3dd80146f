#pragma once
// File operations of the settings store: reading with a size limit, durable writes, and setting
// unreadable files aside without ever overwriting or deleting what someone else put there.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace vx::storefile {

struct ReadResult {
  enum class Outcome { Missing, Read, Unreadable };
  Outcome outcome = Outcome::Missing;
  std::string text;   // Read: the whole file
  std::string reason; // Unreadable: what the file is or why it failed, e.g. "is a directory, not a file"
};

// Reads the regular file at `file` (following links) if it holds at most `limit` bytes. Anything
// else (a directory, a device, a pipe, a larger file, a failed read) is Unreadable with its reason;
// a pipe or device is never opened, so reading cannot block or run without end.
ReadResult ReadAtMost(const std::filesystem::path& file, std::size_t limit);

// Writes `text` to `file` and forces it to the disk before returning, so that a rename over the
// real file can only ever publish complete contents. On failure returns the reason and leaves no
// partial file behind.
std::optional<std::string> WriteDurably(const std::filesystem::path& file, const std::string& text);

// Makes finished renames and links in `directory` durable. Best effort: a file system that cannot
// sync a directory still has complete files.
void SyncDirectory(const std::filesystem::path& directory);

// Where writes to `file` go: for a symbolic link (or a chain of them) to a regular file, or to one
// that does not exist yet, the file it points to; otherwise `file` itself.
std::filesystem::path WriteTarget(const std::filesystem::path& file);

// Renames `file` to the next free "<name>.corrupt-<N>" beside it (N counts up from 1 and is never
// reused while a copy holds it), then removes the oldest numbered copies beyond the newest `keep`.
// Only regular files and links are ever removed: a directory that was set aside stays. Returns the
// new path, or the reason the rename failed.
struct SetAsideResult {
  std::optional<std::filesystem::path> copy;
  std::string error;
};
SetAsideResult SetAside(const std::filesystem::path& file, std::size_t keep);

// Removes `file` when it is a regular file (a leftover of ours); anything else there is left alone.
void RemoveLeftover(const std::filesystem::path& file);

// `file` with `suffix` appended to its name.
std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix);

} // namespace vx::storefile
