#pragma once
// ReplayRecorder: writes a replay (see ReplayFormat.h) as the run goes. Each frame's events are gathered
// until the frame is done, and runs of identical empty frames are written as one line. A recorder with a
// file writes into a temporary file beside it and renames it into place when finished, so the named file is
// only ever a whole replay; one without a file keeps the text (tools and tests).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/replay/ReplayFormat.h"
#include "engine/platform/StoreFile.h"

namespace voltrix::app {

class ReplayRecorder {
public:
  // The state's checksum, taken once the run's clock passes each whole second (see ReplaySession).
  using StateChecksum = std::function<std::uint64_t()>;

  // Throws std::runtime_error when the file cannot be written.
  ReplayRecorder(const std::string& file, const ReplaySetup& setup);
  // Keeps the text in memory (Text()).
  explicit ReplayRecorder(const ReplaySetup& setup);
  ~ReplayRecorder();
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  void SetStateChecksum(StateChecksum checksum) { _checksum = std::move(checksum); }

  void Pointer(ReplayEvent::Kind kind, glm::vec2 screen);
  void Word(ReplayEvent::Kind kind);
  void Axis(float axis);
  void Screen(int width, int height);
  void AdOutcome(std::string_view outcome);
  void Event(const ReplayEvent& event);
  // The frame of `delta` seconds is done; with a state checksum, writes the checks its end passed.
  void EndFrame(float delta);
  // A check line at this point of the frames (for writing a replay read from a file again).
  void Check(std::uint32_t second, std::uint64_t checksum);
  // Writes the last line and puts the file in place: false when anything could not be written.
  bool Finish();

  // Makes room for `bytes` of text up front, so that a run kept in memory grows one buffer and allocates
  // nothing in the frames before it fills.
  void Reserve(std::size_t bytes);

  // Without a file: the text so far (all of it after Finish).
  const std::string& Text() const { return _text; }
  // Without a file, after Finish: hands the text over.
  std::string TakeText() { return std::move(_text); }

private:
  void FlushRepeats();
  void Written();

  std::string _file;                 // "" when kept in memory
  vx::storefile::TemporaryFile _out; // the file being written, renamed to _file by Finish
  std::string _text;                 // lines not yet written out
  std::string _events;               // this frame's, as written
  float _repeatDelta = 0.0f;         // an eventless frame waiting to be written, and how many like it
  std::uint32_t _repeats = 0;
  StateChecksum _checksum;
  double _clock = 0.0;               // seconds: the recorded frames' time steps summed
  std::uint32_t _checkedSeconds = 0; // the last second a check was written for
  bool _finished = false;
  bool _failed = false;
};

} // namespace voltrix::app
