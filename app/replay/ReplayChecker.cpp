/*
 * Walks the recorded checks in order as frames are played, takes the world's checksum for each one
 * that is due, and stops for good at the first mismatch.
 */
#include "app/replay/ReplayChecker.h"

#include "app/replay/RunFingerprint.h"

namespace voltrix::app {

bool ReplayChecker::AfterFrames(std::uint64_t framesPlayed, const vx::World& world) {
  if (_parting) return false;
  while (_next < _checks.size() && _checks[_next].afterFrames <= framesPlayed) {
    const ReplayCheck& check = _checks[_next];
    const std::uint64_t played = GameStateChecksum(world);
    if (played != check.checksum) {
      // `_next` stays on the failed check, so Passed() counts matches only.
      _parting = ReplayParting{check.second, check.checksum, played};
      return false;
    }
    ++_next;
  }
  return true;
}

} // namespace voltrix::app
