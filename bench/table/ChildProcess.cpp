#include "table/ChildProcess.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern char** environ;

namespace voltrix::bench {

namespace {

std::string_view NameOf(std::string_view variable) { return variable.substr(0, variable.find('=')); }

// The table's environment with `changes` applied: a changed or removed name is dropped from the inherited
// entries first, so the child sees one value for it.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> environment;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view name = NameOf(*e);
    const bool changed =
        std::any_of(changes.begin(), changes.end(), [&](const std::string& c) { return NameOf(c) == name; });
    if (!changed) environment.emplace_back(*e);
  }
  for (const std::string& change : changes)
    if (change.find('=') != std::string::npos) environment.push_back(change);
  return environment;
}

std::vector<char*> NullTerminated(const std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (const std::string& s : strings)
    pointers.push_back(const_cast<char*>(s.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

// The process's VmHWM in kilobytes, or 0 when it cannot be read (it has exited, say).
long PeakKilobytes(pid_t pid) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%d/status", static_cast<int>(pid));
  std::FILE* status = std::fopen(path, "r");
  if (status == nullptr) return 0;
  long kilobytes = 0;
  char line[256];
  while (std::fgets(line, sizeof line, status) != nullptr)
    if (std::sscanf(line, "VmHWM: %ld kB", &kilobytes) == 1) break;
  std::fclose(status);
  return kilobytes;
}

// One thread's user and system time from its /proc stat line, or nothing when it cannot be read.
std::optional<double> ThreadCpuSeconds(const char* statPath) {
  std::FILE* file = std::fopen(statPath, "r");
  if (file == nullptr) return std::nullopt;
  char line[1024];
  const bool read = std::fgets(line, sizeof line, file) != nullptr;
  std::fclose(file);
  if (!read) return std::nullopt;
  // The name, in parentheses, may hold spaces and parentheses of its own: the fields start after the last.
  const char* fields = std::strrchr(line, ')');
  unsigned long user = 0, system = 0;
  if (fields == nullptr ||
      std::sscanf(fields + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user, &system) != 2)
    return std::nullopt;
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The CPU of each of the process's threads, its first apart, or nothing when the process is gone.
std::optional<ThreadSplit> ReadThreads(pid_t pid) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%d/task", static_cast<int>(pid));
  DIR* tasks = opendir(path);
  if (tasks == nullptr) return std::nullopt;
  ThreadSplit split;
  bool any = false;
  while (const dirent* entry = readdir(tasks)) {
    if (entry->d_name[0] == '.') continue;
    char stat[sizeof path + sizeof entry->d_name + 8];
    std::snprintf(stat, sizeof stat, "%s/%s/stat", path, entry->d_name);
    const std::optional<double> seconds = ThreadCpuSeconds(stat);
    if (!seconds) continue;
    any = true;
    (std::atol(entry->d_name) == pid ? split.mainSeconds : split.otherSeconds) += *seconds;
  }
  closedir(tasks);
  if (!any) return std::nullopt;
  return split;
}

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

constexpr int kPeakReadMs = 5;      // between readings of the child's peak memory
constexpr int kThreadsReadMs = 100; // between readings of its threads' times: some files each

} // namespace

ChildRun RunChild(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                  const std::string& awaited, bool withErrors) {
  using Clock = std::chrono::steady_clock;
  ChildRun run;
  run.ending = "not started";
  int out[2];
  if (pipe(out) != 0) return run;
  const std::vector<std::string> childEnvironment = ChildEnvironment(environment);
  std::vector<char*> argv = NullTerminated(args);
  std::vector<char*> envp = NullTerminated(childEnvironment);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  if (withErrors)
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
  else
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const Clock::time_point start = Clock::now();
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return run;
  }
  char buffer[4096];
  pollfd readable{out[0], POLLIN, 0};
  Clock::time_point peakRead = start - std::chrono::milliseconds(kPeakReadMs);
  Clock::time_point threadsRead = start;
  for (;;) {
    if (Clock::now() - threadsRead >= std::chrono::milliseconds(kThreadsReadMs)) {
      threadsRead = Clock::now();
      // Threads' times only grow: a reading that sums to less was taken as the child wound down, once some of
      // its threads (a rasteriser's workers) had gone with theirs.
      std::optional<ThreadSplit> threads = ReadThreads(pid);
      if (threads && (!run.threads || threads->mainSeconds + threads->otherSeconds >=
                                          run.threads->mainSeconds + run.threads->otherSeconds)) {
        threads->atSeconds = std::chrono::duration<double>(threadsRead - start).count();
        run.threads = threads;
      }
    }
    if (Clock::now() - peakRead >= std::chrono::milliseconds(kPeakReadMs)) {
      if (const long peak = PeakKilobytes(pid); peak > 0) run.peakKilobytes = peak;
      peakRead = Clock::now();
    }
    const int ready = poll(&readable, 1, kPeakReadMs);
    if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    // Only the new bytes and the tail before them can complete the awaited words.
    const std::size_t from = run.output.size() - std::min(run.output.size(), awaited.size());
    run.output.append(buffer, static_cast<std::size_t>(n));
    if (!run.millisToLine && !awaited.empty() && run.output.find(awaited, from) != std::string::npos)
      run.millisToLine = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) {
    run.ending = "lost";
    return run;
  }
  run.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  run.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.ending = WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status))
                                 : "signal " + std::to_string(WTERMSIG(status));
  return run;
}

} // namespace voltrix::bench
