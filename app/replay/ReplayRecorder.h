#pragma once
// ReplayRecorder: writes a replay file as the run goes (see ReplayFormat.h). Each frame's events are
// gathered until the frame is done, and runs of identical empty frames are written as one line.

#include <cstdio>
#include <string>
#include <string_view>

#include "app/replay/ReplayFormat.h"

namespace voltrix::app {

class ReplayRecorder {
public:
  // Throws std::runtime_error when the file cannot be written.
  ReplayRecorder(const std::string& file, const ReplaySetup& setup);
  ~ReplayRecorder();
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  void Pointer(ReplayEvent::Kind kind, glm::vec2 screen);
  void Word(ReplayEvent::Kind kind);
  void Screen(int width, int height);
  void AdOutcome(std::string_view outcome);
  void EndFrame(float delta);
  // Writes the last line and closes the file: false when anything could not be written.
  bool Finish();

private:
  void FlushRepeats();

  std::string _file;
  std::FILE* _out = nullptr;
  std::string _events;        // this frame's, as written
  float _repeatDelta = 0.0f;  // an eventless frame waiting to be written, and how many like it
  std::uint32_t _repeats = 0;
  bool _failed = false;
};

} // namespace voltrix::app
