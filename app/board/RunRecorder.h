#pragma once
// RunRecorder: where the board client gets each run's replay (RunRecording in a game; a fixed text in tests).

#include <optional>
#include <string>

namespace voltrix::app {

class RunRecorder {
public:
  virtual ~RunRecorder() = default;
  // The level loaded and nothing of it was built yet: the run's record starts with the next frame.
  virtual void Begin() = 0;
  // The run is over once this frame is done.
  virtual void End() = 0;
  // After each frame: the whole replay of a run that ended in it.
  virtual std::optional<std::string> AfterFrame() = 0;
  // Leaves the game's input alone from now on (the game is closing).
  virtual void Detach() = 0;
};

} // namespace voltrix::app
