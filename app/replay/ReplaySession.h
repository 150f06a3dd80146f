#pragma once
// ReplaySession: what the headless run and the window share for --record and --replay. Recording writes
// the run's setup (the options that change play, the content's fingerprint, the settings store at the start),
// every frame, and the state's checksum every second; replaying puts the recorded setup in place, feeds the
// recorded frames instead of the live input and stops at the first second where the state parts from the
// recording. A replay recorded from its level's load (LevelStart.h) first boots the game and walks it into
// the level in frames of its own, then plays its recorded frames.

#include <memory>
#include <optional>
#include <string>

#include "app/replay/LevelStart.h"
#include "app/replay/Replay.h"
#include "app/replay/ReplayChecker.h"
#include "app/replay/ReplayRecorder.h"

namespace vx {
class Engine;
}

namespace voltrix::app {

struct Options;
class FrameInput;

// Before the host is made. With --replay: reads the file into `replay` and takes the seed, the screen, the
// platform and the starting scene from it; false (with the reason on stderr) when the file is missing,
// damaged, beyond a bound or made by an incompatible version, and the game must not run. A replay made on
// other content or another version is played with a warning that says which. With --record and no --seed:
// picks a seed, so that the record can name it.
bool PrepareReplayOptions(Options& options, std::optional<Replay>& replay);

class ReplaySession {
public:
  // After the host is made and before it boots; `replay` may be missing. Throws std::runtime_error when the
  // record file cannot be written.
  ReplaySession(const Options& options, std::optional<Replay> replay, vx::Engine& engine, FrameInput& input);

  bool Replaying() const { return _replay.has_value(); }
  // Compares the state with the recording's checks due, then gives the replayed frame's input and time step:
  // false once the replay is over or the runs parted.
  bool NextFrame(float& delta);
  // Where the replay parted from its recording, once it has (nothing while the runs agree or without a replay).
  std::optional<ReplayParting> Parting() const { return _checker ? _checker->Parting() : std::nullopt; }
  // false when the record could not be written whole, or the replay parted from its recording (said on
  // stderr with the second).
  bool Finish();

private:
  std::string _replayFile;
  vx::Engine& _engine;
  FrameInput& _input;
  std::optional<Replay> _replay;
  std::optional<ReplayChecker> _checker;
  std::optional<LevelStartPlayback> _levelStart; // a replay recorded from its level's load
  bool _levelNeverBegan = false;
  std::unique_ptr<ReplayRecorder> _recorder;
};

} // namespace voltrix::app
