#include "app/replay/Replay.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/core/DecimalNumber.h"
#include "app/core/FrameInput.h"
#include "engine/ads/ScriptedAdOutcomes.h"

namespace voltrix::app {

namespace {

class LineReader {
public:
  LineReader(std::string_view line, const std::string& where) : _rest(line), _where(where) {}

  bool AtEnd() const { return _rest.empty(); }
  std::string_view Word() {
    while (!_rest.empty() && _rest.front() == ' ') _rest.remove_prefix(1);
    const std::size_t space = _rest.find(' ');
    const std::string_view word = _rest.substr(0, space);
    _rest = space == std::string_view::npos ? std::string_view() : _rest.substr(space + 1);
    if (word.empty()) Fail("a value is missing");
    return word;
  }
  std::string_view Rest() {
    const std::string_view rest = _rest;
    _rest = {};
    return rest;
  }
  float Float() {
    const std::string_view word = Word();
    // Read as a double (the one decimal reader every library the game builds with has), then narrowed:
    // the shortest text of a float, as replays are written, comes back as that float.
    double value = 0.0;
    if (ParseDecimal(word, value) != DecimalProblem::None || !std::isfinite(static_cast<float>(value)))
      Fail("'" + std::string(word) + "' is not a number");
    return static_cast<float>(value);
  }
  template <class T> T Whole(T low, T high) {
    const std::string_view word = Word();
    T value{};
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || value < low || value > high)
      Fail("'" + std::string(word) + "' is not a whole number in " + std::to_string(low) + ".." + std::to_string(high));
    return value;
  }
  [[noreturn]] void Fail(const std::string& reason) const { throw std::runtime_error(_where + ": " + reason); }

private:
  std::string_view _rest;
  const std::string& _where;
};

std::string Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      ++i;
      out += text[i] == 'n' ? '\n' : text[i];
    } else {
      out += text[i];
    }
  }
  return out;
}

void ReadEvents(LineReader& line, int format, ReplayFrame& frame) {
  while (!line.AtEnd()) {
    const std::string_view token = line.Word();
    ReplayEvent event;
    if (token == "p" || token == "m" || token == "r") {
      event.kind = token == "p" ? ReplayEvent::Kind::Press : token == "m" ? ReplayEvent::Kind::Move : ReplayEvent::Kind::Release;
      event.point.x = line.Float();
      event.point.y = line.Float();
    } else if (token == "skip") {
      event.kind = ReplayEvent::Kind::SkipVideo;
    } else if (token == "click") {
      event.kind = ReplayEvent::Kind::ClickVideo;
    } else if (token == "pause") {
      event.kind = ReplayEvent::Kind::Pause;
      if (format == 1) {
        frame.events.push_back(event);
        event.kind = ReplayEvent::Kind::Resume;
      }
    } else if (token == "resume" && format >= 2) {
      event.kind = ReplayEvent::Kind::Resume;
    } else if (token == "back") {
      event.kind = ReplayEvent::Kind::Back;
    } else if (token == "screen") {
      event.kind = ReplayEvent::Kind::Screen;
      event.point.x = static_cast<float>(line.Whole(16, 16384));
      event.point.y = static_cast<float>(line.Whole(16, 16384));
    } else if (token == "ad") {
      event.kind = ReplayEvent::Kind::AdOutcome;
      event.word = std::string(line.Word());
      if (!vx::ParseAdShowOutcome(event.word)) line.Fail("unknown ad outcome '" + event.word + "'");
    } else if (token.front() == '*' && frame.events.empty() && line.AtEnd()) {
      LineReader count(token.substr(1), "");
      frame.repeat = count.Whole<std::uint32_t>(1, 1u << 31);
      return;
    } else {
      line.Fail("unknown event '" + std::string(token) + "'");
    }
    frame.events.push_back(std::move(event));
  }
}

} // namespace

Replay Replay::Parse(std::string_view text, const std::string& fileName) {
  Replay replay;
  ReplaySetup& setup = replay._setup;
  enum class Section { Magic, Setup, Frames, Ended } section = Section::Magic;
  int format = kReplayFormat;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    std::string_view raw = text.substr(0, newline);
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    ++lineNumber;
    const std::string where = fileName + ":" + std::to_string(lineNumber);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    LineReader line(raw, where);
    if (section == Section::Ended) line.Fail("lines after the end");
    if (section == Section::Magic) {
      if (raw.rfind(kReplayMagic, 0) != 0) line.Fail("not a replay of this game");
      line.Word();
      format = line.Whole(0, 1000000);
      if (format < kOldestReplayFormat || format > kReplayFormat)
        line.Fail("made by an incompatible version (replay format " + std::to_string(format) + ", this game reads " +
                  std::to_string(kReplayFormat) + ")");
      section = Section::Setup;
      continue;
    }
    if (raw.empty()) line.Fail("an empty line");
    const std::string_view key = line.Word();
    if (section == Section::Setup) {
      if (key == "seed") setup.seed = line.Whole<std::uint32_t>(0, 4294967295u);
      else if (key == "screen") {
        setup.width = line.Whole(16, 16384);
        setup.height = line.Whole(16, 16384);
      } else if (key == "platform") setup.platform = std::string(line.Word());
      else if (key == "scene") setup.startScene = std::string(line.Word());
      else if (key == "video-seconds") setup.videoSeconds = line.Float();
      else if (key == "store") {
        std::string storeKey(line.Word());
        setup.store.emplace_back(std::move(storeKey), Unescaped(line.Rest()));
        continue;
      } else if (key == "frames") section = Section::Frames;
      else line.Fail("unknown setting '" + std::string(key) + "'");
      if (!line.AtEnd()) line.Fail("more than the setting holds");
      continue;
    }
    if (key == "end") {
      section = Section::Ended;
      continue;
    }
    if (key != "f") line.Fail("expected a frame ('f <seconds> ...') or 'end'");
    ReplayFrame frame;
    frame.delta = line.Float();
    if (frame.delta <= 0.0f || frame.delta > 1.0f) line.Fail("a frame's time step must be in (0, 1] seconds");
    ReadEvents(line, format, frame);
    replay._frames.push_back(std::move(frame));
  }
  if (section != Section::Ended)
    throw std::runtime_error(fileName + ": damaged: it ends before its last line ('end'), perhaps cut off");
  return replay;
}

Replay Replay::Load(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the replay " + file);
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file);
}

std::size_t Replay::FrameCount() const {
  std::size_t count = 0;
  for (const ReplayFrame& frame : _frames) count += frame.repeat;
  return count;
}

bool Replay::Next(FrameInput& input, float& delta) {
  if (_next >= _frames.size()) return false;
  const ReplayFrame& frame = _frames[_next];
  delta = frame.delta;
  for (const ReplayEvent& event : frame.events) {
    switch (event.kind) {
    case ReplayEvent::Kind::Press: input.Press(event.point); break;
    case ReplayEvent::Kind::Move: input.Move(event.point); break;
    case ReplayEvent::Kind::Release: input.Release(event.point); break;
    case ReplayEvent::Kind::SkipVideo: input.SkipVideo(); break;
    case ReplayEvent::Kind::ClickVideo: input.ClickVideo(); break;
    case ReplayEvent::Kind::Pause: input.PauseForFocusLoss(); break;
    case ReplayEvent::Kind::Resume: input.RegainFocus(); break;
    case ReplayEvent::Kind::Back: input.Back(); break; // the recorded run went on, so this did not quit
    case ReplayEvent::Kind::Screen:
      input.SetScreenSize(static_cast<int>(event.point.x), static_cast<int>(event.point.y));
      break;
    case ReplayEvent::Kind::AdOutcome: input.SetNextAdOutcome(event.word); break;
    }
  }
  if (++_repeatsDone >= frame.repeat) {
    ++_next;
    _repeatsDone = 0;
  }
  return true;
}

} // namespace voltrix::app
