/*
 * Sorts the timed requests once, then moves a single index forward through them, so a frame with
 * nothing due costs one comparison.
 */
#include "app/capture/ScreenshotSchedule.h"

#include <algorithm>

namespace voltrix::app {

ScreenshotSchedule::ScreenshotSchedule(const Options& options)
    : _timed(options.screenshotsAt), _final(options.screenshotFile) {
  // Stable, so files asked for at the same time keep the order they were given in.
  std::stable_sort(_timed.begin(), _timed.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
  _due.reserve(_timed.size());
}

const std::vector<std::string>& ScreenshotSchedule::TakeDue(double now) {
  constexpr double tolerance = 1e-9; // the clock sums frame times: 0.5 may arrive as 0.49999999
  _due.clear();
  for (; _next < _timed.size() && _timed[_next].at <= now + tolerance; ++_next)
    _due.push_back(_timed[_next].file);
  return _due;
}

} // namespace voltrix::app
