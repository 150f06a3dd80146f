#pragma once
// ChildProcess: runs a program of the table (the game, or this benchmark in one of its measuring modes) as a
// child process, its standard output read to the end.

#include <optional>
#include <string>
#include <vector>

namespace voltrix::bench {

struct ChildRun {
  std::string output;                 // all the child wrote to its standard output
  std::optional<double> millisToLine; // from the start to the first output containing the awaited words
  long peakKilobytes = 0;             // the child's own maximum resident set (its VmHWM), 0 when unread
  double cpuSeconds = 0.0;            // the child's user and system time
  double wallSeconds = 0.0;           // from its start to its end
  bool ok = false;                    // it ran and exited with 0
  std::string ending;                 // how it ended when not ok: "exit code 3", "signal 11", "not started"
};

// The child's peak memory is its VmHWM, read from /proc/<pid>/status every few milliseconds while it runs
// (the last reading before it exits). The maximum resident set that wait4 reports will not do: a child
// started by posix_spawn (or fork) carries the parent's high-water mark through its exec.
// `environment` changes the table's own environment for the child: "NAME=value" sets a variable, a bare
// "NAME" removes it. `awaited` may be empty (nothing is timed).
// `withErrors`: the child's standard error is read too, into the same output (else it is dropped).
ChildRun RunChild(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                  const std::string& awaited, bool withErrors = false);

} // namespace voltrix::bench
