#pragma once
// BalanceReport: what each autoplayed run was like, for a game designer. It follows the trace (a run starts
// with "state GameLoopState" and ends when "window Fail open" follows its last "died") and samples the
// robot's energy while it runs. At the end: a table on stdout, one row a run and a summary, and an SVG
// with every run's energy over time (difficulty rises marked) and a histogram of run lengths.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace vx {
class Engine;
}

namespace voltrix {
class HeroEnergy;
}

namespace voltrix::app {

struct RunSummary {
  struct EnergySample {
    float seconds;
    float energy;
  };
  struct Rise {
    float seconds;
    std::string difficulty;
  };
  double seconds = 0.0; // running time: windows and the fall excluded
  int batteries = 0;
  int boosters = 0;
  int traps = 0;
  int result = 0;
  std::string difficulty = "Easy";
  bool trapDeath = false; // the last death came while a trap zone was still draining
  std::vector<EnergySample> energy;
  std::vector<Rise> rises;
};

class BalanceReport {
public:
  // `progress` gets one line as each run ends (stderr); nullptr: quiet.
  explicit BalanceReport(std::FILE* progress, int plannedRuns);

  void OnTraceEvent(std::string_view line);
  // After each frame. `trapDrainSeconds`: how long a touched trap zone drains.
  void AfterFrame(vx::Engine& engine, float trapDrainSeconds);

  const std::vector<RunSummary>& Runs() const { return _runs; }
  void WriteTable(std::FILE* out) const;
  // The SVG text of the report.
  std::string Svg() const;

private:
  void EndRun();

  std::FILE* _progress;
  int _plannedRuns;
  std::vector<RunSummary> _runs;
  RunSummary _current;
  bool _inRun = false;
  bool _running = false;
  double _lastTrapAt = -1e9;
  float _trapDrainSeconds = 0.0f;
  double _nextSampleAt = 0.0;
  vx::Ref<HeroEnergy> _energy;
};

} // namespace voltrix::app
