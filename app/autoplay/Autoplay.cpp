/*
 * Ties the player and the optional report to one trace listener and one frame cycle. The player
 * hears each trace line before the report does, and AfterFrame hands the report the trap drain
 * time that the player's road view has seen.
 */
#include "app/autoplay/Autoplay.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "app/core/Options.h"
#include "app/headless/TraceWriter.h"

namespace voltrix::app {

std::unique_ptr<Autoplay> Autoplay::FromOptions(const Options& options, TraceWriter& trace) {
  if (!options.autoplay) return nullptr;
  // The options checked the word.
  const ContinuePolicy policy = ParseContinuePolicy(options.policy).value_or(ContinuePolicy::ContinueOnce);
  std::unique_ptr<Autoplay> autoplay(new Autoplay(policy, options.runs, options.reportFile));
  // The listener keeps this plain pointer. Moving the returned unique_ptr leaves the object where
  // it is, but the object must live as long as trace events arrive.
  Autoplay* self = autoplay.get();
  trace.AddListener([self](std::string_view line) {
    self->_player.OnTraceEvent(line);
    if (self->_report) self->_report->OnTraceEvent(line);
  });
  return autoplay;
}

Autoplay::Autoplay(ContinuePolicy policy, std::optional<int> runs, std::string reportFile)
    : _player(policy, runs), _reportFile(std::move(reportFile)) {
  if (!_reportFile.empty()) _report.emplace(stderr, runs.value_or(0));
}

void Autoplay::AfterFrame(vx::Engine& engine) {
  if (_report) _report->AfterFrame(engine, _player.View().LongestTrapDrain());
}

bool Autoplay::Finish() {
  if (!_report) return true;
  _report->WriteTable(stdout);
  std::ofstream file(_reportFile, std::ios::binary | std::ios::trunc);
  file << _report->Svg();
  // Closed before the check, so that a failed final flush also counts as a failed write.
  file.close();
  if (!file) {
    std::fprintf(stderr, "voltrix: cannot write the report %s: %s\n", _reportFile.c_str(), std::strerror(errno));
    return false;
  }
  return true;
}

} // namespace voltrix::app
