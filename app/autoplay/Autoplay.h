#pragma once
// Autoplay: the bot and its balance report as a runner takes them (the headless run and the window alike):
// it listens to the run's trace, acts before each frame, samples after it, and writes the report at the end.

#include <memory>
#include <optional>

#include "app/autoplay/AutoPlayer.h"
#include "app/autoplay/BalanceReport.h"

namespace voltrix::app {

struct Options;
class TraceWriter;

class Autoplay {
public:
  // Nothing when the options ask for no bot.
  static std::unique_ptr<Autoplay> FromOptions(const Options& options, TraceWriter& trace);

  void BeforeFrame(vx::Engine& engine, ScriptTarget& target) { _player.BeforeFrame(engine, target); }
  void AfterFrame(vx::Engine& engine);
  // The report's table on stdout and its SVG file: false (with the reason on stderr) when the file cannot be written.
  bool Finish();

private:
  Autoplay(ContinuePolicy policy, std::optional<int> runs, std::string reportFile);

  AutoPlayer _player;
  std::optional<BalanceReport> _report;
  std::string _reportFile;
};

} // namespace voltrix::app
