/*
 * Gathers a run as replay text. The event calls append to `_events`, EndFrame turns them into a
 * frame line in `_text`, and Written passes `_text` on to the temporary file once enough has
 * gathered. Eventless frames of equal length wait as a count, so FlushRepeats must run before
 * another line is appended, or the lines would change places. Finish adds the last line and puts
 * the file in place; a write that failed earlier is remembered in `_failed` and reported there.
 */
#include "app/replay/ReplayRecorder.h"

#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "app/core/DecimalNumber.h"
#include "app/replay/ReplayText.h"

namespace voltrix::app {

namespace {

constexpr std::size_t kWriteOutBytes = 64 * 1024; // lines gathered before they go to the file
constexpr std::size_t kEventBytes = 1024;          // a frame's events as written, as a busy frame has them

} // namespace

ReplayRecorder::ReplayRecorder(const std::string& file, const ReplaySetup& setup) : _file(file) {
  _out = vx::storefile::CreateTemporaryBeside(file);
  if (!_out.fd.IsOpen()) throw std::runtime_error("cannot write the replay " + Printable(file) + ": " + _out.error);
  _text = ReplaySetupText(setup);
}

ReplayRecorder::ReplayRecorder(const ReplaySetup& setup) : _text(ReplaySetupText(setup)) {}

ReplayRecorder::~ReplayRecorder() {
  // Completes a recording nobody finished; a failure then shows only on stderr.
  if (!_finished) Finish();
}

void ReplayRecorder::Pointer(ReplayEvent::Kind kind, glm::vec2 screen) {
  ReplayEvent event;
  event.kind = kind;
  event.point = screen;
  AppendReplayEvent(_events, event);
}

void ReplayRecorder::Word(ReplayEvent::Kind kind) {
  ReplayEvent event;
  event.kind = kind;
  AppendReplayEvent(_events, event);
}

void ReplayRecorder::Axis(float axis) {
  ReplayEvent event;
  event.kind = ReplayEvent::Kind::Steer;
  event.point.x = axis;
  AppendReplayEvent(_events, event);
}

void ReplayRecorder::Screen(int width, int height) {
  ReplayEvent event;
  event.kind = ReplayEvent::Kind::Screen;
  event.point = {static_cast<float>(width), static_cast<float>(height)};
  AppendReplayEvent(_events, event);
}

void ReplayRecorder::AdOutcome(std::string_view outcome) {
  ReplayEvent event;
  event.kind = ReplayEvent::Kind::AdOutcome;
  event.word = std::string(outcome);
  AppendReplayEvent(_events, event);
}

void ReplayRecorder::Event(const ReplayEvent& event) { AppendReplayEvent(_events, event); }

void ReplayRecorder::EndFrame(float delta) {
  if (_finished) return;
  if (_events.empty()) {
    // The count stops at the largest *N the reader accepts. After three empty frames of 0.016 s,
    // one of 0.02 s writes the three as one line and starts waiting itself.
    if (_repeats > 0 && (delta != _repeatDelta || _repeats == kMaxReplayFrames)) FlushRepeats();
    _repeatDelta = delta;
    ++_repeats;
  } else {
    FlushRepeats();
    AppendReplayFrameLine(_text, delta, _events, 1);
    Written();
    _events.clear();
  }
  _clock += static_cast<double>(delta);
  if (!_checksum) return;
  // A frame passes at most one whole second (frames last at most 1 s), so this writes at most one check.
  while (_clock >= static_cast<double>(_checkedSeconds) + 1.0) Check(_checkedSeconds + 1, _checksum());
}

void ReplayRecorder::Check(std::uint32_t second, std::uint64_t checksum) {
  // The reader takes a check's frame from its place in the file, so the frames before it have to
  // be written first.
  FlushRepeats();
  AppendReplayCheckLine(_text, second, checksum);
  Written();
  // Also what ends the loop in EndFrame.
  _checkedSeconds = second;
}

void ReplayRecorder::FlushRepeats() {
  if (_repeats == 0) return;
  AppendReplayFrameLine(_text, _repeatDelta, {}, _repeats);
  Written();
  _repeats = 0;
}

void ReplayRecorder::Reserve(std::size_t bytes) {
  _text.reserve(bytes);
  _events.reserve(kEventBytes);
}

// Lines were appended to the text: a recorder with a file writes them out once enough have gathered.
void ReplayRecorder::Written() {
  if (!_out.fd.IsOpen() || _text.size() < kWriteOutBytes) return;
  const char* data = _text.data();
  std::size_t left = _text.size();
  while (left > 0) {
    // A write may take less than it was given, so the loop goes on from where it stopped.
    const ssize_t written = ::write(_out.fd.Get(), data, left);
    if (written <= 0) {
      // The text is dropped all the same; Finish sees the flag and removes the temporary file.
      _failed = true;
      break;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  _text.clear();
}

bool ReplayRecorder::Finish() {
  if (_finished) return !_failed;
  // Set first: from here on EndFrame does nothing, and a second Finish only repeats the result.
  _finished = true;
  FlushRepeats();
  // Events that never reached a frame (the run ended first) played no part: they are left out.
  _text += "end\n";
  if (!_out.fd.IsOpen()) return true;
  if (!_failed && vx::storefile::WriteAllAndSync(_out.fd.Get(), _text)) _failed = true;
  if (!_out.fd.Close()) _failed = true;
  // Renamed only after the data was synced and the file closed without error, so a failed
  // recording leaves an existing file of that name alone.
  if (!_failed && std::rename(_out.path.c_str(), _file.c_str()) != 0) _failed = true;
  if (_failed) {
    ::unlink(_out.path.c_str());
    std::fprintf(stderr, "voltrix: the replay %s could not be written whole\n", Printable(_file).c_str());
    return false;
  }
  // The new name is an entry of the directory, which is synced separately. A bare file name has no
  // parent path, so "." stands in for it.
  vx::storefile::SyncDirectory(std::filesystem::path(_file).parent_path().empty()
                                   ? std::filesystem::path(".")
                                   : std::filesystem::path(_file).parent_path());
  _text.clear();
  return true;
}

} // namespace voltrix::app
