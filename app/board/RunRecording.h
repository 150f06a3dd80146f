#pragma once
// RunRecording: each run's replay, kept in memory for the board: from the frame after its level loaded
// (LevelStart.h: a fresh seed, the settings store as it was then) to the frame in which the fail window
// opened. The text grows in one buffer reserved when the run begins, so the frames in between allocate
// nothing until a run outgrows it.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "app/board/RunRecorder.h"
#include "app/replay/ReplayRecorder.h"

namespace vx {
class Engine;
}

namespace voltrix::app {

class FrameInput;

class RunRecording final : public RunRecorder {
public:
  static constexpr std::size_t kReservedBytes = 512u * 1024u; // a three-minute run steered all along is ~400 kB

  // `platform` and `content` (the content's fingerprint, "" when it could not be taken) go into every record;
  // `engine` and `input` outlive the recording.
  RunRecording(vx::Engine& engine, FrameInput& input, std::string platform, std::string content);
  ~RunRecording() override;
  RunRecording(const RunRecording&) = delete;
  RunRecording& operator=(const RunRecording&) = delete;

  // The level loaded and nothing of it was built yet: seeds the run, starts its record with the next frame.
  // A run still recorded is dropped.
  void Begin() override;
  // The run is over once this frame is done.
  void End() override;
  // After each frame's input record is closed: attaches a record begun in this frame, or hands over the text
  // of one whose run ended in it.
  std::optional<std::string> AfterFrame() override;
  // Leaves the input alone from now on (the game is closing).
  void Detach() override;

private:
  vx::Engine& _engine;
  FrameInput* _input;
  std::string _platform;
  std::string _content;
  std::unique_ptr<ReplayRecorder> _recorder;
  bool _attached = false;
  bool _ending = false;
};

} // namespace voltrix::app
