#include "app/replay/ReplayRecorder.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace voltrix::app {

namespace {

// %.9g reads back to the same float.
void AppendNumber(std::string& out, float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, " %.9g", static_cast<double>(value));
  out += buffer;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out;
}

const char* Token(ReplayEvent::Kind kind) {
  switch (kind) {
  case ReplayEvent::Kind::Press: return "p";
  case ReplayEvent::Kind::Move: return "m";
  case ReplayEvent::Kind::Release: return "r";
  case ReplayEvent::Kind::SkipVideo: return "skip";
  case ReplayEvent::Kind::ClickVideo: return "click";
  case ReplayEvent::Kind::Pause: return "pause";
  case ReplayEvent::Kind::Resume: return "resume";
  case ReplayEvent::Kind::Back: return "back";
  case ReplayEvent::Kind::Screen: return "screen";
  case ReplayEvent::Kind::AdOutcome: return "ad";
  }
  return "?";
}

} // namespace

ReplayRecorder::ReplayRecorder(const std::string& file, const ReplaySetup& setup) : _file(file) {
  _out = std::fopen(file.c_str(), "wb");
  if (_out == nullptr) throw std::runtime_error("cannot write the replay " + file + ": " + std::strerror(errno));
  std::fprintf(_out, "%s %d\nseed %u\nscreen %d %d\nplatform %s\nscene %s\nvideo-seconds %.9g\n", kReplayMagic,
               kReplayFormat, setup.seed, setup.width, setup.height, setup.platform.c_str(), setup.startScene.c_str(),
               static_cast<double>(setup.videoSeconds));
  for (const auto& [key, value] : setup.store) std::fprintf(_out, "store %s %s\n", key.c_str(), Escaped(value).c_str());
  std::fputs("frames\n", _out);
}

ReplayRecorder::~ReplayRecorder() {
  if (_out != nullptr) Finish();
}

void ReplayRecorder::Pointer(ReplayEvent::Kind kind, glm::vec2 screen) {
  _events += ' ';
  _events += Token(kind);
  AppendNumber(_events, screen.x);
  AppendNumber(_events, screen.y);
}

void ReplayRecorder::Word(ReplayEvent::Kind kind) {
  _events += ' ';
  _events += Token(kind);
}

void ReplayRecorder::Screen(int width, int height) {
  _events += " screen " + std::to_string(width) + " " + std::to_string(height);
}

void ReplayRecorder::AdOutcome(std::string_view outcome) {
  _events += " ad ";
  _events += outcome;
}

void ReplayRecorder::EndFrame(float delta) {
  if (_out == nullptr) return;
  if (_events.empty()) {
    if (_repeats > 0 && delta != _repeatDelta) FlushRepeats();
    _repeatDelta = delta;
    ++_repeats;
    return;
  }
  FlushRepeats();
  std::string line = "f";
  AppendNumber(line, delta);
  line += _events;
  line += '\n';
  if (std::fputs(line.c_str(), _out) < 0) _failed = true;
  _events.clear();
}

void ReplayRecorder::FlushRepeats() {
  if (_repeats == 0) return;
  std::string line = "f";
  AppendNumber(line, _repeatDelta);
  if (_repeats > 1) line += " *" + std::to_string(_repeats);
  line += '\n';
  if (std::fputs(line.c_str(), _out) < 0) _failed = true;
  _repeats = 0;
}

bool ReplayRecorder::Finish() {
  if (_out == nullptr) return !_failed;
  FlushRepeats();
  // Events that never reached a frame (the run ended first) played no part: they are left out.
  if (std::fputs("end\n", _out) < 0) _failed = true;
  if (std::fclose(_out) != 0) _failed = true;
  _out = nullptr;
  if (_failed) std::fprintf(stderr, "voltrix: the replay %s could not be written whole\n", _file.c_str());
  return !_failed;
}

} // namespace voltrix::app
