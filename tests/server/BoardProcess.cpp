/*
 * Starts voltrix-board as a child process, learns its port from the first line it prints, and runs
 * other commands to completion for the tests. The server goes through SpawnTied, which ties its
 * life to the parent's, while RunCommand uses Spawn and its PATH search. Both are collected with
 * Wait, which turns anything but a normal exit into -1.
 */
#include "BoardProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace voltrix::board::test {

namespace {

// A server that outlives a killed test would hold its port and workers: it is stopped with its parent.
pid_t SpawnTied(const std::vector<std::string>& argv, int stdoutFd) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // Taken before the fork, so that the child can compare it with its own getppid.
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The parent may have died before prctl took effect, and then no signal would come; a changed
    // parent pid shows that.
    if (getppid() != parent) _exit(127);
    if (stdoutFd >= 0) dup2(stdoutFd, STDOUT_FILENO);
    execv(args[0], args.data());
    // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied from
    // the test process.
    _exit(127);
  }
  return pid;
}

pid_t Spawn(const std::vector<std::string>& argv, int stdoutFd) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(failed));
  return pid;
}

int Wait(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

BoardProcess::BoardProcess(const std::vector<std::string>& arguments) {
  int ends[2];
  // Close-on-exec keeps the pipe out of other programs started meanwhile; the copy dup2 makes on
  // stdout does not carry the flag.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  std::vector<std::string> argv{VOLTRIX_BOARD_EXECUTABLE, "--port", "0"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  _pid = SpawnTied(argv, ends[1]);
  // With the parent's write end closed, read gives 0 once the server exits, instead of waiting out
  // the 20 seconds.
  close(ends[1]);
  std::string said;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  const std::string marker = "listening on 127.0.0.1:";
  // The line may arrive in pieces, so bytes gather until a newline.
  while (said.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd wait{ends[0], POLLIN, 0};
    char bytes[256];
    if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) break;
    const ssize_t got = read(ends[0], bytes, sizeof bytes);
    if (got <= 0) break;
    said.append(bytes, static_cast<std::size_t>(got));
  }
  close(ends[0]);
  const std::size_t at = said.find(marker);
  if (at == std::string::npos) {
    kill(_pid, SIGKILL);
    Wait(_pid);
    throw std::runtime_error("voltrix-board did not start: '" + said + "'");
  }
  // stoi stops at the first non-digit, so a line ending in ":40123" gives 40123.
  _port = std::stoi(said.substr(at + marker.size()));
}

BoardProcess::~BoardProcess() {
  kill(_pid, SIGTERM);
  Wait(_pid);
}

int RunCommand(const std::vector<std::string>& argv, const std::string& stdoutFile) {
  const int out = open(stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const pid_t pid = Spawn(argv, out);
  if (out >= 0) close(out);
  return Wait(pid);
}

} // namespace voltrix::board::test
