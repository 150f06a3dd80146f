/*
 * Builds the replay text by appending to strings: a setup block first, then frame lines with check
 * lines between them, then an end line. An event's text is built apart from its frame line, so a
 * caller gathers a frame's events in one string and passes it on with the time step. The forms
 * that return a frame or check line call their Append forms, so a line written during a run and
 * one written from a loaded replay have the same layout. ReplayText walks a loaded replay and uses
 * a running frame count to put each check back in its place.
 */
#include "app/replay/ReplayText.h"

#include <cstdio>

#include "app/replay/Replay.h"

namespace voltrix::app {

namespace {

// %.9g reads back to the same float.
void AppendNumber(std::string& out, float value) {
  // The leading space is the separator, so callers add none: 0.1f becomes " 0.100000001". The
  // longest float, such as " -3.40282347e+38", fits well within the buffer.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, " %.9g", static_cast<double>(value));
  out += buffer;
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
  case ReplayEvent::Kind::Steer: return "steer";
  case ReplayEvent::Kind::MainButton: return "main";
  case ReplayEvent::Kind::StartButton: return "start";
  case ReplayEvent::Kind::Screen: return "screen";
  case ReplayEvent::Kind::AdOutcome: return "ad";
  }
  // Reached only by a value outside the cases above. With no default in the switch, a compiler can
  // warn when a new kind lacks a token.
  return "?";
}

} // namespace

std::string EscapedReplayText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
    // The escape sign must be escaped too: otherwise a value holding a real backslash followed by
    // the letter n would come back as a line feed.
    case '\\': out += "\\\\"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\0': out += "\\0"; break;
    default: out += c;
    }
  }
  return out;
}

std::string UnescapedReplayText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A lone backslash at the very end has nothing to escape and is kept, which also keeps the
    // read below within the text.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    ++i;
    switch (text[i]) {
    case 'n': out += '\n'; break;
    case 'r': out += '\r'; break;
    case '0': out += '\0'; break;
    default: out += text[i]; // "\\" and, from older files, any escaped byte as itself
    }
  }
  return out;
}

std::string HexDigits(std::uint64_t value) {
  // Sixteen digits and the closing NUL. Zero padding keeps the width fixed: 255 gives
  // 00000000000000ff.
  char buffer[17];
  std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
  return buffer;
}

// Only store values are escaped, so the other texts and the store keys must hold no line break.
std::string ReplaySetupText(const ReplaySetup& setup) {
  std::string text = std::string(kReplayMagic) + " " + std::to_string(kReplayFormat) + "\n";
  text += "seed " + std::to_string(setup.seed) + "\n";
  text += "screen " + std::to_string(setup.width) + " " + std::to_string(setup.height) + "\n";
  text += "platform " + setup.platform + "\n";
  text += "scene " + setup.startScene + "\n";
  text += "video-seconds";
  AppendNumber(text, setup.videoSeconds);
  text += "\n";
  // An empty content or version leaves its line out instead of writing a name with no value.
  if (!setup.content.empty()) text += "content " + setup.content + "\n";
  if (!setup.version.empty()) text += "version " + setup.version + "\n";
  for (const auto& [key, value] : setup.store) text += "store " + key + " " + EscapedReplayText(value) + "\n";
  text += "frames\n";
  return text;
}

void AppendReplayEvent(std::string& events, const ReplayEvent& event) {
  events += ' ';
  events += Token(event.kind);
  switch (event.kind) {
  case ReplayEvent::Kind::Press:
  case ReplayEvent::Kind::Move:
  case ReplayEvent::Kind::Release:
    AppendNumber(events, event.point.x);
    AppendNumber(events, event.point.y);
    break;
  case ReplayEvent::Kind::Steer: AppendNumber(events, event.point.x); break;
  case ReplayEvent::Kind::Screen:
    // The screen size travels in the event's point; the casts drop any fraction, so whole numbers
    // are written.
    events += " " + std::to_string(static_cast<int>(event.point.x)) + " " +
              std::to_string(static_cast<int>(event.point.y));
    break;
  case ReplayEvent::Kind::AdOutcome:
    events += ' ';
    events += event.word;
    break;
  // The remaining kinds carry no values: their token is the whole event.
  default: break;
  }
}

std::string ReplayFrameLine(float delta, std::string_view events, std::uint32_t repeat) {
  std::string line;
  AppendReplayFrameLine(line, delta, events, repeat);
  return line;
}

void AppendReplayFrameLine(std::string& out, float delta, std::string_view events, std::uint32_t repeat) {
  out += 'f';
  AppendNumber(out, delta);
  // The events already begin with a space, so they follow the time step directly.
  out += events;
  // A count of 0 or 1 adds nothing. A step of 0.5 with no events and a repeat of 3 gives "f 0.5
  // *3".
  if (repeat > 1) {
    char count[16];
    std::snprintf(count, sizeof count, " *%u", static_cast<unsigned>(repeat));
    out += count;
  }
  out += '\n';
}

std::string ReplayCheckLine(std::uint32_t second, std::uint64_t checksum) {
  std::string line;
  AppendReplayCheckLine(line, second, checksum);
  return line;
}

void AppendReplayCheckLine(std::string& out, std::uint32_t second, std::uint64_t checksum) {
  char line[48];
  std::snprintf(line, sizeof line, "check %u %016llx\n", static_cast<unsigned>(second),
                static_cast<unsigned long long>(checksum));
  out += line;
}

std::string ReplayText(const Replay& replay) {
  std::string text = ReplaySetupText(replay.Setup());
  const std::vector<ReplayCheck>& checks = replay.Checks();
  std::size_t check = 0;
  std::uint64_t frames = 0;
  const auto writeChecksDue = [&] {
    // A check is written when the frame count equals its own, so checks must be in ascending order
    // and fall between frame lines. With two lines of 60 repeats, checks after 60 and 120 frames
    // match; one after 90 would be stepped over and would hold back those behind it.
    for (; check < checks.size() && checks[check].afterFrames == frames; ++check)
      text += ReplayCheckLine(checks[check].second, checks[check].checksum);
  };
  std::string events;
  for (const ReplayFrame& frame : replay.Frames()) {
    writeChecksDue();
    events.clear();
    for (const ReplayEvent& event : frame.events) AppendReplayEvent(events, event);
    text += ReplayFrameLine(frame.delta, events, frame.repeat);
    frames += frame.repeat;
  }
  // Checks due after the last frame have no following frame to bring them out.
  writeChecksDue();
  text += "end\n";
  return text;
}

} // namespace voltrix::app
