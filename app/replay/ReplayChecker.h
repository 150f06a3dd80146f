#pragma once
// ReplayChecker: compares a playback with the checks its recording wrote (ReplayCheck), frame by frame, and
// keeps the first second at which the two runs part. It reads the world and changes nothing, so anything that
// plays a replay (the game, a board verifying a run) calls it after each frame.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/replay/ReplayFormat.h"

namespace vx {
class World;
}

namespace voltrix::app {

struct ReplayParting {
  std::uint32_t second = 0;
  std::uint64_t recorded = 0; // the recording's checksum at that second
  std::uint64_t played = 0;   // the playback's
};

class ReplayChecker {
public:
  explicit ReplayChecker(std::vector<ReplayCheck> checks) : _checks(std::move(checks)) {}

  // After `framesPlayed` frames: compares the checks written at this point; false once the runs parted.
  bool AfterFrames(std::uint64_t framesPlayed, const vx::World& world);

  const std::optional<ReplayParting>& Parting() const { return _parting; }
  // The checks compared so far, and all of them.
  std::size_t Passed() const { return _next; }
  std::size_t Count() const { return _checks.size(); }

private:
  std::vector<ReplayCheck> _checks;
  std::size_t _next = 0; // the next check to compare
  std::optional<ReplayParting> _parting;
};

} // namespace voltrix::app
