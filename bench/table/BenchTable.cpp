#include "table/BenchTable.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "support/AllocationCounter.h"
#include "support/IdleLobby.h"
#include "support/RunningLevel.h"
#include "table/ChildProcess.h"
#include "table/FrameTimes.h"
#include "table/TableRow.h"
#include "table/WindowFrames.h"

namespace voltrix::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Per-frame wall times of a stretch of frames, and what they allocated.
class FrameSample {
public:
  explicit FrameSample(std::size_t frames) : _times(frames) {}

  // Adds a stretch of `frames` frames to those measured so far.
  template <class Frame> void Measure(std::size_t frames, Frame&& frame) {
    const vx::test::CountAllocations count;
    for (std::size_t i = 0; i < frames; ++i)
      _times.Time(frame);
    _allocations += count.Count();
  }

  double MedianMicros() { return _times.MedianMicros(); }
  double AllocationsPerFrame() const { return static_cast<double>(_allocations) / static_cast<double>(_times.Count()); }

private:
  FrameTimes _times;
  std::size_t _allocations = 0;
};

// The engine's own floor: an engine without objects, warmed up.
class EmptyEngine {
public:
  EmptyEngine() {
    for (int i = 0; i < 100; ++i)
      Frame();
  }
  void Frame() { _engine.Frame(RunningLevel::kFrame); }

private:
  vx::Engine _engine;
};

double LobbyIdleFrameMicros(std::size_t frames) {
  IdleLobby lobby;
  FrameSample sample(frames);
  sample.Measure(frames, [&] { lobby.Frame(); });
  return sample.MedianMicros();
}

struct LevelFigures {
  std::vector<Row> rows;
  double medianAtFirstMark = 0.0; // microseconds
  double emptyFrame = 0.0;        // microseconds
  double simulationSpeed = 0.0;   // simulated seconds per wall second
  double botMove = 0.0;           // microseconds, median: the bot's move before each frame, when steered
};

// Several runs of the level to the last mark, with a stretch measured at each mark and the empty frame
// measured before each run. A mark's stretch is a few milliseconds of wall time, so a moment of a shared
// machine's noise would move a single run's median; pooled over the runs, each mark's and the empty frame's
// frames are spread over the whole measurement and see the same machine.
// Steered, each frame is timed in its two halves: the bot's move and the game's frame.
LevelFigures PlayLevel(const std::vector<double>& marks, const char* markUnit, double markScale, std::size_t frames,
                       std::size_t emptyFrames, int runs, Steering steering) {
  std::vector<FrameSample> samples;
  for (std::size_t i = 0; i < marks.size(); ++i)
    samples.emplace_back(frames * static_cast<std::size_t>(runs));
  FrameSample empty(emptyFrames * static_cast<std::size_t>(runs));
  FrameTimes bot(frames * marks.size() * static_cast<std::size_t>(runs));
  EmptyEngine emptyEngine;
  double played = 0.0;
  double wall = 0.0;
  for (int run = 0; run < runs; ++run) {
    empty.Measure(emptyFrames, [&] { emptyEngine.Frame(); });
    const Clock::time_point start = Clock::now();
    RunningLevel level(0.0f, steering);
    for (std::size_t i = 0; i < marks.size(); ++i) {
      const double from = marks[i] * markScale - static_cast<double>(frames) * RunningLevel::kFrame / 2.0;
      while (level.PlayedSeconds() < from)
        level.Frame();
      samples[i].Measure(frames, [&] {
        if (steering == Steering::Bot) bot.Time([&] { level.Steer(); });
        level.Advance();
      });
    }
    wall += std::chrono::duration<double>(Clock::now() - start).count();
    played += level.PlayedSeconds();
  }
  LevelFigures figures;
  const char* how = steering == Steering::Bot ? "steered" : "unsteered";
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const double median = samples[i].MedianMicros();
    if (i == 0) figures.medianAtFirstMark = median;
    const std::string at = Format("%g", marks[i]) + " " + markUnit + ", " + how;
    figures.rows.push_back({"running level frame at " + at + ", median", Format("%.1f us", median)});
    figures.rows.push_back(
        {"running level allocations per frame at " + at, Format("%g", samples[i].AllocationsPerFrame())});
  }
  if (bot.Count() > 0) figures.botMove = bot.MedianMicros();
  figures.emptyFrame = empty.MedianMicros();
  figures.simulationSpeed = played / wall;
  return figures;
}

// The machine's load over the last minute: the figures swing with it on a shared machine.
double LoadAverage() {
  double load = 0.0;
  return getloadavg(&load, 1) == 1 ? load : 0.0;
}

std::string Megabytes(const ChildRun& run) {
  return run.ok ? Format("%.1f MB", static_cast<double>(run.peakKilobytes) / 1024.0)
                : "(did not run: " + run.ending + ")";
}

// The child's CPU over its wall time, and where it went: its drawing thread (the game, the renderer's calls and
// the GL driver's own work on that thread, all of the rasteriser's with one thread) and the others (a software
// rasteriser's workers above all), each over the time until its threads were last read.
std::string CpuPerSecond(const ChildRun& run) {
  std::string figure = Format("%.2f s per s", run.cpuSeconds / run.wallSeconds);
  if (run.threads && run.threads->atSeconds > 0.0)
    figure += Format(" (drawing thread %.2f, ", run.threads->mainSeconds / run.threads->atSeconds) +
              Format("other threads %.2f)", run.threads->otherSeconds / run.threads->atSeconds);
  return figure;
}

} // namespace

int RunTable(bool quick) {
  vx::Log::SetStderrEnabled(false);
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  const std::string game = (self.parent_path() / "voltrix").string();
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("voltrix-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(scratch);
  const std::string script = (scratch / "play.script").string();
  std::ofstream(script) << "when window Lobby open then +6 tap LobbyWindow/PlayButton\n";

  const double loadAtStart = LoadAverage();
  const std::size_t frames = quick ? 30 : 1200;        // frames measured at each point, each run
  const std::size_t emptyFrames = quick ? 300 : 20000; // empty frames measured before each run
  const int runs = quick ? 1 : 5;
  std::vector<Row> rows;
  const auto play = [&](Steering steering) {
    return quick ? PlayLevel({2, 3, 4}, "s", 1.0, frames, emptyFrames, runs, steering)
                 : PlayLevel({1, 5, 10}, "min", 60.0, frames, emptyFrames, runs, steering);
  };
  LevelFigures level = play(Steering::Bot);
  vx::Log::SetStderrEnabled(false); // the level's teardown turned it on again
  const LevelFigures unsteered = play(Steering::None);
  vx::Log::SetStderrEnabled(false);
  const double empty = level.emptyFrame;
  rows.insert(rows.end(), level.rows.begin(), level.rows.end());
  rows.insert(rows.end(), unsteered.rows.begin(), unsteered.rows.end());
  rows.push_back({"autoplay bot's move per frame (steered runs above), median", Format("%.2f us", level.botMove)});
  rows.push_back({"empty frame (an engine without objects), median", Format("%.2f us", empty)});
  vx::Log::SetStderrEnabled(false); // the level's teardown turned it on again
  rows.push_back({"lobby idle frame, median", Format("%.1f us", LobbyIdleFrameMicros(frames))});
  vx::Log::SetStderrEnabled(false);
  rows.push_back({"running level frame, steered, / empty frame", Format("%.1f x", level.medianAtFirstMark / empty)});
  const std::string played = quick ? "a 4 s run" : std::to_string(runs) + " steered runs of 10 min";
  rows.push_back({"headless simulation speed over " + played + ", bot included",
                  Format("%.0f simulated s per wall s", level.simulationSpeed)});

  // A start is a few milliseconds, so one slow start of a shared machine moves a median of few.
  constexpr int kStarts = 21;
  std::vector<double> starts;
  for (int i = 0; i < (quick ? 1 : kStarts); ++i) {
    const ChildRun run = RunChild({game, "--headless", "--trace", "--frames", "3", "--data-dir",
                                   (scratch / ("start" + std::to_string(i))).string()},
                                  {}, " state LobbyState");
    if (run.millisToLine) starts.push_back(*run.millisToLine);
  }
  std::sort(starts.begin(), starts.end());
  rows.push_back({"start-up to LobbyState, headless, median wall",
                  starts.empty() ? "(did not reach it)" : Format("%.1f ms", starts[starts.size() / 2])});

  const ChildRun headless = RunChild({game, "--headless", "--seconds", quick ? "8" : "120", "--script", script,
                                      "--data-dir", (scratch / "headless").string()},
                                     {}, "");
  rows.push_back(
      {std::string("peak resident memory, headless ") + (quick ? "8 s" : "120 s") + " run", Megabytes(headless)});
  const ChildRun window = RunChild({game, "--frames", quick ? "30" : "600", "--script", script, "--mute", "--data-dir",
                                    (scratch / "window").string()},
                                   {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}, "");
  rows.push_back({std::string("peak resident memory, window (offscreen), ") + (quick ? "30" : "600") + " frames",
                  Megabytes(window)});

  // The window from the process's start: to its first frame (the launch frame's log line, an information
  // line, hence the log level), and to the end
  // of a run of one frame, which bounds its first frame of the game itself.
  std::vector<double> firstFrames, gameFrames;
  for (int i = 0; i < (quick ? 1 : kStarts); ++i) {
    const ChildRun run =
        RunChild({game, "--frames", "1", "--mute", "--log-level", "info", "--data-dir", (scratch / "first").string()},
                 {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}, "window: first frame shown", true);
    if (!run.ok) continue;
    if (run.millisToLine) firstFrames.push_back(*run.millisToLine);
    gameFrames.push_back(run.wallSeconds * 1000.0);
  }
  const auto median = [](std::vector<double>& values) {
    if (values.empty()) return std::string("(did not run)");
    std::sort(values.begin(), values.end());
    return Format("%.0f ms", values[values.size() / 2]);
  };
  rows.push_back({"window start to its first frame, median wall", median(firstFrames)});
  rows.push_back({"window start to the end of a one-frame run, median wall", median(gameFrames)});

  // The CPU a player's machine spends on a capped window: the bot plays, the pacer caps; the world at the
  // scene scale the window adapts to its frames, and at the lowest it goes to (half the pixels each way). On
  // one rasteriser thread, on as many as a two-core machine's rasteriser starts, and on all of this one's.
  const std::string seconds = quick ? "4" : "60";
  const struct {
    const char* scale; // empty: adapting
    const char* threads;
    const char* name;
  } cpuRuns[] = {
      {"", "LP_NUM_THREADS=0", "one thread"},
      {"", "LP_NUM_THREADS=2", "two threads (a two-core machine's all)"},
      {"", "LP_NUM_THREADS", "all threads"},
      {"0.5", "LP_NUM_THREADS=0", "one thread"},
      {"0.5", "LP_NUM_THREADS", "all threads"},
  };
  for (const auto& cpu : cpuRuns) {
    std::vector<std::string> args{game, "--autoplay", "--seconds", seconds, "--mute", "--data-dir",
                                  (scratch / "cpu").string()};
    if (*cpu.scale != '\0') args.insert(args.end(), {"--scene-scale", cpu.scale});
    const ChildRun run = RunChild(args, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", cpu.threads}, "");
    rows.push_back({"window CPU per second of play, " + seconds + " s steered by the bot, capped, " +
                        (*cpu.scale != '\0' ? std::string("world at ") + cpu.scale + ", " : std::string()) + cpu.name,
                    run.ok ? CpuPerSecond(run) : "(did not run: " + run.ending + ")"});
  }
  const std::vector<Row> windowRows = WindowRows(self.string(), quick);
  rows.insert(rows.end(), windowRows.begin(), windowRows.end());

  char host[256] = "?";
  gethostname(host, sizeof host - 1);
  std::printf("Voltrix Runner benchmarks on %s, %u cores, load average %.1f at the start and %.1f at the end%s\n\n",
              host, std::thread::hardware_concurrency(), loadAtStart, LoadAverage(),
              quick ? " (--quick: seconds instead of minutes, figures not comparable)" : "");
  std::size_t width = 0;
  for (const Row& row : rows)
    width = std::max(width, row.figure.size());
  for (const Row& row : rows)
    std::printf("%-*s  %s\n", static_cast<int>(width), row.figure.c_str(), row.value.c_str());
  std::filesystem::remove_all(scratch);
  vx::Log::SetStderrEnabled(true);
  return 0;
}

} // namespace voltrix::bench
