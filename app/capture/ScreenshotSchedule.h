#pragma once
// ScreenshotSchedule: which screenshots a run owes and when: those asked for at a time (--screenshot-at),
// each once in the first frame that reaches its time, and the one of the last frame (--screenshot).

#include <string>
#include <vector>

#include "app/core/Options.h"

namespace voltrix::app {

class ScreenshotSchedule {
public:
  explicit ScreenshotSchedule(const Options& options);

  bool Empty() const { return _timed.empty() && _final.empty(); }
  // The files due by `now` (unscaled seconds) that were not taken yet; each is handed out once.
  // Valid until the next call.
  const std::vector<std::string>& TakeDue(double now);
  // The screenshot of the run's last frame; empty when none was asked for.
  const std::string& FinalFile() const { return _final; }

private:
  std::vector<Options::TimedScreenshot> _timed; // by time, earliest first
  std::size_t _next = 0;
  std::vector<std::string> _due;
  std::string _final;
};

} // namespace voltrix::app
