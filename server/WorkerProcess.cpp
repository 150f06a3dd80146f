/*
 * Runs both ends of a worker: the server side starts the child, exchanges one message each way for
 * a judging and replaces the child when that fails, while RunWorker is the child's loop. The two
 * pipes become the child's standard input and output, so requests and answers must strictly
 * alternate.
 */
#include "server/WorkerProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server/ReplayJudge.h"
#include "server/WorkerChannel.h"

extern char** environ;

namespace voltrix::board {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    Reset();
    _fd = other.Release();
  }
  return *this;
}

int FileDescriptor::Release() { return std::exchange(_fd, -1); }

void FileDescriptor::Reset() {
  if (_fd >= 0) ::close(_fd);
  _fd = -1;
}

namespace {

// A pipe whose ends are closed in every other child the server starts.
std::pair<FileDescriptor, FileDescriptor> Pipe() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  return {FileDescriptor(ends[0]), FileDescriptor(ends[1])};
}

} // namespace

WorkerProcess::WorkerProcess(std::string executable, const std::vector<KnownContent>& contents)
    : _executable(std::move(executable)) {
  // The child receives its contents as pairs of fingerprint and folder after --worker, so two
  // contents make six arguments.
  _arguments = {_executable, "--worker"};
  for (const KnownContent& content : contents) {
    _arguments.push_back(content.fingerprint);
    _arguments.push_back(content.folder.string());
  }
  Start();
}

WorkerProcess::~WorkerProcess() { Stop(); }

void WorkerProcess::Start() {
  auto [childReads, serverWrites] = Pipe();
  auto [serverReads, childWrites] = Pipe();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copies made by dup2 lack the close-on-exec flag, so the child keeps these two ends while
  // the pipes' own descriptors close.
  posix_spawn_file_actions_adddup2(&actions, childReads.Get(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, childWrites.Get(), STDOUT_FILENO);
  // The server blocks its stop signals for its own threads; a worker takes them as a process does.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  std::vector<char*> argv;
  for (std::string& argument : _arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const int failed = ::posix_spawn(&_pid, _executable.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // posix_spawn returns its error code instead of setting errno.
  if (failed != 0) throw std::runtime_error("cannot start a worker (" + _executable + "): " + std::strerror(failed));
  // The child's ends close in the server when this method returns; if the server kept childWrites
  // open, a dead child would never show as the end of the stream.
  _toChild = std::move(serverWrites);
  _fromChild = std::move(serverReads);
}

void WorkerProcess::Stop() {
  _toChild.Reset(); // the child's input ends: it leaves its loop
  _fromChild.Reset();
  if (_pid <= 0) return;
  ::kill(_pid, SIGKILL);
  int status = 0;
  // Waiting collects the killed child, which would otherwise stay as a zombie; a signal only
  // repeats the wait.
  while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Marks that no child is left, so another Stop signals nobody.
  _pid = -1;
}

std::optional<Verdict> WorkerProcess::Judge(const JudgeRequest& request, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::optional<std::string> answer;
  if (WriteMessage(_toChild.Get(), ToJson(request).dump())) answer = ReadMessage(_fromChild.Get(), deadline);
  if (answer) {
    // With false as the last argument a parse error gives a discarded value instead of an
    // exception.
    const nlohmann::json json = nlohmann::json::parse(*answer, nullptr, false);
    if (!json.is_discarded()) {
      try {
        return VerdictFromJson(json);
      } catch (const nlohmann::json::exception&) {
      }
    }
  }
  // After a failed exchange a late or partial answer could still arrive and be taken for the next
  // request's, so the child and its pipes are replaced. If Start throws, the next call fails to
  // write and comes here again.
  Stop();
  Start();
  return std::nullopt;
}

int RunWorker(const std::vector<KnownContent>& contents) {
  // The channel is the original standard output; the game's own prints go to standard error instead, so
  // nothing it says can break a message.
  const int channel = ::dup(STDOUT_FILENO);
  if (channel < 0 || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0) return 1;
  ::fcntl(channel, F_SETFD, FD_CLOEXEC);
  while (std::optional<std::string> message = ReadMessage(STDIN_FILENO, std::nullopt)) {
    Verdict verdict;
    try {
      verdict = JudgeReplay(JudgeRequestFromJson(nlohmann::json::parse(*message)), contents);
    } catch (const nlohmann::json::exception& e) {
      verdict.refusal = "malformed";
      verdict.detail = std::string("a request the worker cannot read: ") + e.what();
    }
    // The replace handler swaps invalid UTF-8 for a substitute character, where the default would
    // throw and end the worker.
    if (!WriteMessage(channel, ToJson(verdict).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)))
      return 1;
  }
  return 0;
}

} // namespace voltrix::board
