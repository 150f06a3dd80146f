#pragma once
// WorkerProcess: one long-lived child process that plays replays for the server, one at a time. The game
// keeps process-wide state (its service container, the settings store, the random generator, the engine's
// current slot), so two games cannot play at once in one process; a process per worker keeps them apart,
// and a replay that crashes or hangs the game takes down only its worker, which is started again.
// The child is this executable again, started with --worker and the contents it judges on.

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "server/Verdict.h"

namespace voltrix::board {

// The only owner of a file descriptor: closes it once. Movable, not copyable.
class FileDescriptor {
public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : _fd(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : _fd(other.Release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { Reset(); }

  int Get() const { return _fd; }
  int Release();
  void Reset();

private:
  int _fd = -1;
};

class WorkerProcess {
public:
  // Starts the child. Throws std::runtime_error when it cannot be started.
  WorkerProcess(std::string executable, const std::vector<KnownContent>& contents);
  ~WorkerProcess();
  WorkerProcess(const WorkerProcess&) = delete;
  WorkerProcess& operator=(const WorkerProcess&) = delete;

  // The child's verdict, or nothing when it died or took longer than `limit` (it is then killed and
  // started again).
  std::optional<Verdict> Judge(const JudgeRequest& request, std::chrono::seconds limit);

private:
  void Start();
  void Stop();

  std::string _executable;
  std::vector<std::string> _arguments;
  pid_t _pid = -1;
  FileDescriptor _toChild;
  FileDescriptor _fromChild;
};

// The child's side: reads requests from standard input and answers on standard output until the input ends.
// `contents` as the server gave them. Returns the process's exit code.
int RunWorker(const std::vector<KnownContent>& contents);

} // namespace voltrix::board
