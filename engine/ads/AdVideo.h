#pragma once

#include <algorithm>
#include <string>

namespace vx {

// The video the network is showing, as the window's overlay draws it: full screen, a countdown of the
// seconds left and, after the first second, a skip button. Times are unscaled seconds.
struct AdVideo {
  static constexpr float SkippableAfterSeconds = 1.0f;

  std::string placementId;
  float elapsedSeconds = 0.0f;
  float lengthSeconds = 0.0f;
  bool testMode = false; // a test video, served without a game identifier

  bool CanSkip() const { return elapsedSeconds >= SkippableAfterSeconds; }
  float SecondsLeft() const { return std::max(0.0f, lengthSeconds - elapsedSeconds); }
};

} // namespace vx
