#include "engine/platform/StoreFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>

namespace vx::storefile {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCorruptInfix = ".corrupt-";
constexpr int kMaxLinkHops = 40; // as the kernel's own limit for a path

// Reads errno, so it belongs directly after the failed call, before another call can change it.
std::string ErrnoText() { return std::strerror(errno); }

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is a directory, not a file";
  if (S_ISCHR(mode)) return "is a character device, not a file";
  if (S_ISBLK(mode)) return "is a block device, not a file";
  if (S_ISFIFO(mode)) return "is a named pipe, not a file";
  if (S_ISSOCK(mode)) return "is a socket, not a file";
  return "is not a regular file";
}

ReadResult Unreadable(std::string reason) {
  ReadResult result;
  result.outcome = ReadResult::Outcome::Unreadable;
  result.reason = std::move(reason);
  return result;
}

std::string TooLarge(std::size_t limit) { return "is larger than " + std::to_string(limit) + " bytes"; }

// Appends up to limit + 1 bytes, so that one byte beyond the limit tells an oversized file.
std::optional<std::string> ReadAll(int fd, std::size_t limit, std::string& text) {
  char buffer[8192];
  // With a limit of 10 this asks for at most 11 bytes: a 10-byte file ends at a read of 0, while
  // an eleventh byte ends the loop as too large. Counting here also catches a file that grew after
  // its size was taken.
  while (text.size() <= limit) {
    const std::size_t want = std::min(sizeof buffer, limit + 1 - text.size());
    const ssize_t got = ::read(fd, buffer, want);
    // A signal arrived before any byte was read, so nothing is lost by asking again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return "cannot be read (" + ErrnoText() + ")";
    if (got == 0) return std::nullopt;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return TooLarge(limit);
}

} // namespace

bool FileDescriptor::Close() {
  if (_fd < 0) return true;
  const bool closed = ::close(_fd) == 0;
  _fd = -1;
  return closed;
}

std::optional<std::string> WriteAllAndSync(int fd, std::string_view text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return "cannot write: " + ErrnoText();
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  if (::fsync(fd) != 0) return "cannot flush: " + ErrnoText();
  return std::nullopt;
}

namespace {

// The N of "<name>.corrupt-<N>", or nothing for any other name.
std::optional<std::uint64_t> CopyNumber(const std::string& entry, const std::string& prefix) {
  // An entry equal to the prefix has no digits and is refused here, which also makes *first below
  // a real character.
  if (entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  const char* first = entry.data() + prefix.size();
  const char* last = entry.data() + entry.size();
  std::uint64_t number = 0;
  const auto [end, ec] = std::from_chars(first, last, number);
  // Only the spelling std::to_string gives is accepted: "7" counts, but "07", "0", "7a" and a
  // number beyond 64 bits do not. Each number therefore leads back to exactly one file name.
  if (ec != std::errc() || end != last || *first == '0') return std::nullopt;
  return number;
}

// Sorted ascending, because SetAside takes the last number as the highest and removes from the
// front.
std::vector<std::uint64_t> CopyNumbers(const fs::path& directory, const std::string& prefix) {
  std::vector<std::uint64_t> numbers;
  std::error_code ec;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    if (const std::optional<std::uint64_t> n = CopyNumber(it->path().filename().string(), prefix))
      numbers.push_back(*n);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}


} // namespace

fs::path WithSuffix(const fs::path& file, const char* suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

ReadResult ReadAtMost(const fs::path& file, std::size_t limit) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) {
    // A link whose target does not exist also ends here and counts as missing.
    if (errno == ENOENT) return ReadResult{};
    return Unreadable("cannot be examined (" + ErrnoText() + ")");
  }
  if (!S_ISREG(info.st_mode)) return Unreadable(KindOf(info.st_mode));
  if (static_cast<std::uintmax_t>(info.st_size) > limit) return Unreadable(TooLarge(limit));
  // O_NONBLOCK: should a pipe have taken the file's place since, opening it must not wait for a writer.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Unreadable("cannot be opened (" + ErrnoText() + ")");
  ReadResult result;
  std::optional<std::string> failure;
  // The path may name something else since the stat above; fstat describes what was really opened.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    failure = KindOf(info.st_mode);
  else
    failure = ReadAll(fd, limit, result.text);
  ::close(fd);
  if (failure) return Unreadable(std::move(*failure));
  result.outcome = ReadResult::Outcome::Read;
  return result;
}

std::optional<std::string> WriteDurably(const fs::path& file, const std::string& text) {
  FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!fd.IsOpen()) return "cannot create " + file.string() + ": " + ErrnoText();
  std::optional<std::string> failure = WriteAllAndSync(fd.Get(), text);
  if (!fd.Close() && !failure) failure = "cannot close: " + ErrnoText();
  if (!failure) return std::nullopt;
  ::unlink(file.c_str());
  return file.string() + ": " + *failure;
}

TemporaryFile CreateTemporaryBeside(const fs::path& file) {
  // The counter makes names unique within the process, the pid between processes; a name that is taken
  // all the same (a leftover of a killed process that had the same pid) is skipped.
  static std::uint64_t counter = 0;
  TemporaryFile temporary;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary.path = WithSuffix(file, (".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)).c_str());
    temporary.fd = FileDescriptor(::open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (temporary.fd.IsOpen()) return temporary;
    if (errno != EEXIST) break;
  }
  temporary.error = "cannot create " + temporary.path.string() + ": " + ErrnoText();
  return temporary;
}

bool IsTemporaryName(const std::string& entry, const std::string& fileName) {
  const std::string prefix = fileName + ".tmp-";
  if (entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string_view rest = std::string_view(entry).substr(prefix.size());
  const std::size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size()) return false;
  for (std::size_t i = 0; i < rest.size(); ++i)
    if (i != dash && (rest[i] < '0' || rest[i] > '9')) return false;
  return true;
}

std::optional<std::string> ReplaceDurably(const fs::path& file, std::string_view text) {
  TemporaryFile temporary = CreateTemporaryBeside(file);
  if (!temporary.fd.IsOpen()) return temporary.error;
  std::optional<std::string> failure = WriteAllAndSync(temporary.fd.Get(), text);
  if (!temporary.fd.Close() && !failure) failure = "cannot close: " + ErrnoText();
  if (!failure && ::rename(temporary.path.c_str(), file.c_str()) != 0)
    failure = "cannot rename it to " + file.string() + ": " + ErrnoText();
  if (failure) {
    ::unlink(temporary.path.c_str());
    return temporary.path.string() + ": " + *failure;
  }
  SyncDirectory(file.parent_path().empty() ? fs::path(".") : file.parent_path());
  return std::nullopt;
}

std::optional<std::string> LinkInto(const fs::path& existing, const fs::path& destination, std::size_t copyLimit) {
  static std::uint64_t counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path link =
        WithSuffix(destination, (".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)).c_str());
    if (::link(existing.c_str(), link.c_str()) != 0) {
      if (errno == EEXIST) continue;
      break; // no hard links here: a copy does
    }
    if (::rename(link.c_str(), destination.c_str()) == 0) return std::nullopt;
    const std::string reason = "cannot rename " + link.string() + " to " + destination.string() + ": " + ErrnoText();
    ::unlink(link.c_str());
    return reason;
  }
  const ReadResult current = ReadAtMost(existing, copyLimit);
  if (current.outcome != ReadResult::Outcome::Read) return existing.string() + " " + current.reason;
  return ReplaceDurably(destination, current.text);
}

int RemoveTemporaries(const fs::path& file) {
  const std::string name = file.filename().string();
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (IsTemporaryName(it->path().filename().string(), name) && it->is_regular_file(typeError) &&
        !it->is_symlink(typeError) && fs::remove(it->path(), typeError))
      ++removed;
  }
  return removed;
}

FolderLock::Result FolderLock::Acquire(const fs::path& directory, const char* lockName) {
  // Within one process the lock is shared: flock would refuse a second open of the same file. The
  // process id is part of the key, so a forked child asks for the lock again.
  static std::mutex mutex;
  static std::map<std::string, std::weak_ptr<FolderLock>> held;
  std::error_code ec;
  const std::string key = std::to_string(::getpid()) + ":" + (fs::weakly_canonical(directory, ec) / lockName).string();
  const std::lock_guard<std::mutex> guard(mutex);
  Result result;
  if (std::shared_ptr<FolderLock> lock = held[key].lock()) {
    result.lock = std::move(lock);
    return result;
  }
  const fs::path file = directory / lockName;
  FileDescriptor fd(::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644));
  if (!fd.IsOpen()) {
    result.error = "cannot open " + file.string() + ": " + ErrnoText();
    return result;
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    result.error = file.string() + " " + KindOf(info.st_mode);
    return result;
  }
  if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) {
      result.error = "cannot lock " + file.string() + ": " + ErrnoText();
      return result;
    }
    result.inUse = true;
    char text[32] = {};
    const ssize_t got = ::pread(fd.Get(), text, sizeof text - 1, 0);
    if (got > 0) std::from_chars(text, text + got, result.heldBy);
    return result;
  }
  // Who holds it, for the message of a second copy; the lock itself is what counts.
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Written over the old number before the file is cut to it, so a reader never finds it empty.
  if (::pwrite(fd.Get(), pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size())) {
    [[maybe_unused]] const int cut = ::ftruncate(fd.Get(), static_cast<off_t>(pid.size()));
  }
  result.lock = std::make_shared<FolderLock>(std::move(fd));
  held[key] = result.lock;
  return result;
}

void SyncDirectory(const fs::path& directory) {
  // A rename changes the directory's entries, so it is the directory that has to be flushed, not
  // the file.
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

fs::path WriteTarget(const fs::path& file) {
  std::error_code ec;
  fs::path at = file;
  // Follows the links by hand, since the last one may point to a file that does not exist yet. A
  // relative target counts from the link's own directory: /a/s.json pointing to "b.json" gives
  // /a/b.json. A loop of links is still a link after the last hop, fails the test below, and
  // `file` itself is returned.
  for (int hop = 0; hop < kMaxLinkHops && fs::is_symlink(fs::symlink_status(at, ec)); ++hop) {
    const fs::path next = fs::read_symlink(at, ec);
    if (ec) return file;
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  const fs::file_status status = fs::symlink_status(at, ec);
  if (fs::is_regular_file(status) || status.type() == fs::file_type::not_found) return at.lexically_normal();
  return file;
}

// rename() that refuses to replace an existing name. Where the C library has no renameat2 (the browser's),
// it fails with EINVAL, as a file system without the flag does, and the caller falls back.
static int RenameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
#else
  (void)from;
  (void)to;
  errno = EINVAL;
  return -1;
#endif
}

SetAsideResult SetAside(const fs::path& file, std::uintmax_t keepBytes) {
  const fs::path directory = file.parent_path();
  const std::string prefix = file.filename().string() + kCorruptInfix;
  std::vector<std::uint64_t> numbers = CopyNumbers(directory, prefix);
  SetAsideResult result;
  if (!numbers.empty() && numbers.back() == std::numeric_limits<std::uint64_t>::max()) {
    result.error = "no copy number is left after " + prefix + std::to_string(numbers.back());
    return result;
  }
  const std::uint64_t next = numbers.empty() ? 1 : numbers.back() + 1;
  const fs::path copy = directory / (prefix + std::to_string(next));
  // RENAME_NOREPLACE: a copy that appeared under that name since it was looked for stays.
  if (RenameNoReplace(file, copy) != 0) {
    // A file system without that flag: the name was free a moment ago, and the folder is locked.
    std::error_code exists;
    if (errno != EINVAL || fs::exists(fs::symlink_status(copy, exists)) || ::rename(file.c_str(), copy.c_str()) != 0) {
      result.error = ErrnoText();
      return result;
    }
  }
  numbers.push_back(next);
  // The newest copy stays whatever its size; older ones go, oldest first, while the copies are too large.
  std::uintmax_t total = 0;
  std::vector<std::uintmax_t> sizes;
  std::error_code ec;
  for (const std::uint64_t number : numbers) {
    const fs::path path = directory / (prefix + std::to_string(number));
    const bool removable = fs::is_regular_file(fs::symlink_status(path, ec));
    sizes.push_back(removable ? fs::file_size(path, ec) : 0);
    if (ec) sizes.back() = 0;
    total += sizes.back();
  }
  for (std::size_t i = 0; i + 1 < numbers.size() && total > keepBytes; ++i) {
    if (sizes[i] == 0) continue;
    const fs::path old = directory / (prefix + std::to_string(numbers[i]));
    if (!fs::remove(old, ec)) continue;
    total -= sizes[i];
    result.removed.push_back(old);
  }
  SyncDirectory(directory);
  result.copy = copy;
  return result;
}

void RemoveLeftover(const fs::path& file) {
  std::error_code ec;
  // The status is that of the entry itself, so a link here is left alone even if it points to a
  // regular file.
  if (fs::is_regular_file(fs::symlink_status(file, ec))) fs::remove(file, ec);
}

} // namespace vx::storefile
