#pragma once
// ReplaySession: what the headless run and the window share for --record and --replay. Recording writes
// the run's setup (the options that change play, the settings store at the start) and then every frame;
// replaying puts the recorded setup in place and feeds the recorded frames instead of the live input.

#include <memory>
#include <optional>
#include <string>

#include "app/replay/Replay.h"
#include "app/replay/ReplayRecorder.h"

namespace vx {
class Engine;
}

namespace voltrix::app {

struct Options;
class FrameInput;

// Before the host is made. With --replay: reads the file into `replay` and takes the seed, the screen, the
// platform and the starting scene from it; false (with the reason on stderr) when the file is missing,
// damaged or made by an incompatible version, and the game must not run. With --record and no --seed: picks
// a seed, so that the record can name it.
bool PrepareReplayOptions(Options& options, std::optional<Replay>& replay);

class ReplaySession {
public:
  // After the host is made and before it boots; `replay` may be missing. Throws std::runtime_error when the
  // record file cannot be written.
  ReplaySession(const Options& options, std::optional<Replay> replay, vx::Engine& engine, FrameInput& input);

  bool Replaying() const { return _replay.has_value(); }
  // The replayed frame's input and time step: false once the replay is over.
  bool NextFrame(float& delta) { return _replay->Next(_input, delta); }
  // false when the record could not be written whole.
  bool Finish();

private:
  FrameInput& _input;
  std::optional<Replay> _replay;
  std::unique_ptr<ReplayRecorder> _recorder;
};

} // namespace voltrix::app
