#pragma once
// File operations of the settings store: reading with a size limit, durable writes, and setting
// unreadable files aside without ever overwriting or deleting what someone else put there.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The only owner of an open file descriptor: closes it when it goes. Movable, not copyable.
class FileDescriptor {
public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : _fd(fd) {}
  ~FileDescriptor() { Close(); }
  FileDescriptor(FileDescriptor&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
      Close();
      _fd = std::exchange(other._fd, -1);
    }
    return *this;
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return _fd; }
  bool IsOpen() const { return _fd >= 0; }
  // Closes now and tells whether the close succeeded (a delayed write error shows here).
  bool Close();

private:
  int _fd = -1;
};

// Writes `text` to the new file `file` and forces it to the disk before returning, so that a rename
// over the real file can only ever publish complete contents. The file is created, never opened: a
// name already taken (a file, a link, a directory) is a failure, so no link is ever followed. On
// failure returns the reason and leaves no partial file behind.
std::optional<std::string> WriteDurably(const std::filesystem::path& file, const std::string& text);

// A new file beside `file`, "<name>.tmp-<pid>-<n>": a name no other process and no earlier call of
// this one uses, created exclusively so that it never follows a link. Its owner writes it and renames
// it into place, or removes it.
struct TemporaryFile {
  FileDescriptor fd;
  std::filesystem::path path;
  std::string error; // when fd is not open
};
TemporaryFile CreateTemporaryBeside(const std::filesystem::path& file);
// Whether `entry` is a name CreateTemporaryBeside gives for `file`'s name.
bool IsTemporaryName(const std::string& entry, const std::string& fileName);

// Writes all of `text` to `fd` and forces it to the disk; the reason on failure.
std::optional<std::string> WriteAllAndSync(int fd, std::string_view text);

// Writes `text` to a new temporary file beside `file`, flushes it and renames it over `file`, then
// flushes the directory: readers see the old file or the new one, never a part. The reason on failure
// (the temporary file is removed).
std::optional<std::string> ReplaceDurably(const std::filesystem::path& file, std::string_view text);

// Makes `destination` a second name of the file `existing` (a hard link), in one rename: until it
// returns, `destination` still names what it named before, so there is never a moment without it.
// Falls back to a durable copy where the file system has no hard links. The reason on failure.
std::optional<std::string> LinkInto(const std::filesystem::path& existing, const std::filesystem::path& destination,
                                    std::size_t copyLimit);

// Removes the regular files CreateTemporaryBeside made for `file` (leftovers of killed runs) and returns
// how many. Call it only while holding the folder's lock, or another process's file goes.
int RemoveTemporaries(const std::filesystem::path& file);

// An advisory lock on a folder: the file `lockName` in it, locked while the FolderLock lives, with the
// holder's process id written in it. The kernel lets it go when the process ends, however it ends. Stores
// made in one process on one folder share its lock.
class FolderLock {
public:
  struct Result {
    std::shared_ptr<FolderLock> lock; // held; empty when another process holds it or it cannot be taken
    long heldBy = 0;                  // the holder's process id when another holds it (0: not known)
    bool inUse = false;               // another process holds it
    std::string error;                // why it cannot be taken, when not in use
  };
  static Result Acquire(const std::filesystem::path& directory, const char* lockName);

  explicit FolderLock(FileDescriptor fd) : _fd(std::move(fd)) {}

private:
  FileDescriptor _fd;
};

// Makes finished renames and links in `directory` durable. Best effort: a file system that cannot
// sync a directory still has complete files.
void SyncDirectory(const std::filesystem::path& directory);

// Where writes to `file` go: for a symbolic link (or a chain of them) to a regular file, or to one
// that does not exist yet, the file it points to; otherwise `file` itself.
std::filesystem::path WriteTarget(const std::filesystem::path& file);

// Renames `file` to the next free "<name>.corrupt-<N>" beside it (N counts up from 1, is never reused
// while a copy holds it, and never wraps; the rename never replaces anything). Then, while the numbered
// copies that are regular files hold more than `keepBytes` together, removes the oldest of them, never
// the newest; each removal is reported in `removed`. Directories and links that were set aside stay.
// Returns the new path, or the reason the rename failed.
struct SetAsideResult {
  std::optional<std::filesystem::path> copy;
  std::string error;
  std::vector<std::filesystem::path> removed; // older copies removed to keep within keepBytes
};
SetAsideResult SetAside(const std::filesystem::path& file, std::uintmax_t keepBytes);

// Removes `file` when it is a regular file (a leftover of ours); anything else there is left alone.
void RemoveLeftover(const std::filesystem::path& file);

// `file` with `suffix` appended to its name.
std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix);

} // namespace vx::storefile
