#pragma once
// ChildProcess: runs a program of the table (the game, or this benchmark in one of its measuring modes) as a
// child process, its standard output read to the end.

#include <optional>
#include <string>
#include <vector>

namespace voltrix::bench {

// Where a child's CPU went, by thread: its first thread (the one its main runs on) and all the others (a
// software rasteriser's workers, the sound's, the board's), as /proc/<pid>/task read them last while it ran.
struct ThreadSplit {
  double mainSeconds = 0.0;  // user and system time of the first thread
  double otherSeconds = 0.0; // of every other thread, summed
  double atSeconds = 0.0;    // since the child's start, when they were read
};

struct ChildRun {
  std::string output;                 // all the child wrote to its standard output
  std::optional<double> millisToLine; // from the start to the first output containing the awaited words
  long peakKilobytes = 0;             // the child's own maximum resident set (its VmHWM), 0 when unread
  double cpuSeconds = 0.0;            // the child's user and system time
  double wallSeconds = 0.0;           // from its start to its end
  std::optional<ThreadSplit> threads; // unread for a child that ends within a reading's interval
  bool ok = false;                    // it ran and exited with 0
  std::string ending;                 // how it ended when not ok: "exit code 3", "signal 11", "not started"
};

// The child's peak memory is its VmHWM, read from /proc/<pid>/status every few milliseconds while it runs
// (the last reading before it exits). The maximum resident set that wait4 reports will not do: a child
// started by posix_spawn (or fork) carries the parent's high-water mark through its exec.
// Its threads' times are read every tenth of a second (a thread that ended before the last reading is missed,
// which the child's long-lived threads are not).
// `environment` changes the table's own environment for the child: "NAME=value" sets a variable, a bare
// "NAME" removes it. `awaited` may be empty (nothing is timed).
// `withErrors`: the child's standard error is read too, into the same output (else it is dropped).
ChildRun RunChild(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                  const std::string& awaited, bool withErrors = false);

} // namespace voltrix::bench
