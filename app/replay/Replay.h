#pragma once
// Replay: a recorded run read back (see ReplayFormat.h), handed out a frame at a time.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/replay/ReplayFormat.h"

namespace voltrix::app {

class FrameInput;

class Replay {
public:
  // Throws std::runtime_error("<file>:<line>: <reason>") for a damaged file, one of another format or one
  // beyond a bound; the file's name and every word quoted from it have their control bytes escaped.
  static Replay Parse(std::string_view text, const std::string& fileName);
  // Reads a regular file of at most kMaxReplayBytes (a pipe or device is refused, never waited on).
  static Replay Load(const std::string& file);

  int Format() const { return _format; }
  const ReplaySetup& Setup() const { return _setup; }
  const std::vector<ReplayFrame>& Frames() const { return _frames; }
  const std::vector<ReplayCheck>& Checks() const { return _checks; }
  std::uint64_t FrameCount() const { return _frameCount; }

  // Puts the next frame's events into `input` and gives the frame's time step: false after the last frame.
  bool Next(FrameInput& input, float& delta);
  // Frames handed out by Next so far.
  std::uint64_t FramesPlayed() const { return _played; }

private:
  int _format = kReplayFormat;
  ReplaySetup _setup;
  std::vector<ReplayFrame> _frames;
  std::vector<ReplayCheck> _checks; // in file order, rising
  std::uint64_t _frameCount = 0;    // the frames' repeats summed
  std::size_t _next = 0;            // into _frames
  std::uint32_t _repeatsDone = 0;
  std::uint64_t _played = 0;
};

} // namespace voltrix::app
