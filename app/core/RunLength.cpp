#include "app/core/RunLength.h"

namespace voltrix::app {

bool RunIsOver(const Options& options, std::uint64_t frames, double now, std::optional<double> otherwise) {
  if (options.frames) return frames >= *options.frames;
  const std::optional<double> seconds = options.seconds ? options.seconds : otherwise;
  return seconds && now + 1e-9 >= *seconds; // the tolerance absorbs summed frame times
}

} // namespace voltrix::app
