#pragma once
// Replay: a recorded run read back (see ReplayFormat.h), handed out a frame at a time.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/replay/ReplayFormat.h"

namespace voltrix::app {

class FrameInput;

class Replay {
public:
  // Throws std::runtime_error("<file>:<line>: <reason>") for a damaged file or one of another format.
  static Replay Parse(std::string_view text, const std::string& fileName);
  static Replay Load(const std::string& file);

  const ReplaySetup& Setup() const { return _setup; }
  std::size_t FrameCount() const;
  // Puts the next frame's events into `input` and gives the frame's time step: false after the last frame.
  bool Next(FrameInput& input, float& delta);

private:
  ReplaySetup _setup;
  std::vector<ReplayFrame> _frames;
  std::size_t _next = 0;       // into _frames
  std::uint32_t _repeatsDone = 0;
};

} // namespace voltrix::app
