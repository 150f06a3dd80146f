/*
 * Turns replay text into a Replay, or throws at the first line that breaks a rule. Load reads the
 * file under a size bound and hands its text to Parse, which drives a ReplayParser line by line.
 * The parser moves forward through its sections (magic, setup, frames, ended), and a LineReader
 * takes each line apart word by word. Settings, frames and checks go straight into the Replay
 * being built; the format and the frame count are copied over after the last line. The summed
 * frames and seconds carry from line to line, because the bounds on the run and on its checks
 * depend on them.
 */
#include "app/replay/Replay.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "app/core/DecimalNumber.h"
#include "app/replay/ReplayText.h"
#include "engine/ads/ScriptedAdOutcomes.h"
#include "engine/platform/Device.h"
#include "engine/platform/ShortestDecimal.h"
#include "engine/platform/StoreFile.h"
#include "game/common/Constants.h"

namespace voltrix::app {

namespace {

// Joins the two texts as they are, so a caller passes a `where` whose control bytes are already
// escaped.
[[noreturn]] void Refuse(const std::string& where, const std::string& reason) {
  throw std::runtime_error(where + ": " + reason);
}

std::string Quoted(std::string_view word) { return "'" + Printable(word) + "'"; }

class LineReader {
public:
  // `where` ("<file>:<line>") is kept by value: a reader made for a part of a line lives on its own.
  LineReader(std::string_view line, std::string where) : _rest(line), _where(std::move(where)) {}

  bool AtEnd() const { return _rest.empty(); }
  // Skips leading spaces, then drops just the one space that ends the word. "skip " is therefore
  // at its end after one call, while "skip" with two spaces behind it leaves one, and the next
  // call fails. The result is never empty, so callers may look at its first character.
  std::string_view Word() {
    while (!_rest.empty() && _rest.front() == ' ') _rest.remove_prefix(1);
    const std::size_t space = _rest.find(' ');
    const std::string_view word = _rest.substr(0, space);
    _rest = space == std::string_view::npos ? std::string_view() : _rest.substr(space + 1);
    if (word.empty()) Fail("a value is missing");
    return word;
  }
  // Keeps spaces as they are: Word took only the separator, so a store value that begins with a
  // space still has it here.
  std::string_view Rest() {
    const std::string_view rest = _rest;
    _rest = {};
    return rest;
  }
  // A finite float in [low, high].
  float Float(float low, float high) {
    const std::string_view word = Word();
    // Read as a double (the one decimal reader every library the game builds with has), then narrowed:
    // the shortest text of a float, as replays are written, comes back as that float.
    double value = 0.0;
    // Finiteness is tested on the narrowed value, since 1e39 is finite as a double but not as a
    // float. A NaN has to stop here too: both comparisons of the range test below would be false
    // for it.
    if (ParseDecimal(word, value) != DecimalProblem::None || !std::isfinite(static_cast<float>(value)))
      Fail(Quoted(word) + " is not a number");
    const float narrowed = static_cast<float>(value);
    // Compared after narrowing, so that the written text of a bound becomes exactly that bound and
    // is accepted.
    if (narrowed < low || narrowed > high)
      Fail(Quoted(word) + " is not in " + Number(low) + ".." + Number(high));
    return narrowed;
  }
  template <class T> T Whole(T low, T high) { return WholeOf(Word(), low, high); }
  // The number must fill the whole word: "12x" stops early and is refused, an empty word or an
  // overflow shows in `ec`. It takes the word as an argument so that the N of "*N" can be read
  // from a part of one.
  template <class T> T WholeOf(std::string_view word, T low, T high) const {
    T value{};
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || value < low || value > high)
      Fail(Quoted(word) + " is not a whole number in " + std::to_string(low) + ".." + std::to_string(high));
    return value;
  }
  void ExpectEnd() const {
    if (!AtEnd()) Fail("more than the line holds: " + Quoted(_rest));
  }
  [[noreturn]] void Fail(const std::string& reason) const { Refuse(_where, reason); }

private:
  static std::string Number(float value) { return vx::ShortestDecimal(value); }

  std::string_view _rest;
  std::string _where;
};

bool IsKnownScene(std::string_view name) {
  namespace scenes = Constants::SceneNames;
  return name == scenes::Initial || name == scenes::Lobby || name == scenes::Main;
}

bool IsReplayedStoreKey(std::string_view key) {
  for (const char* known : kReplayedStoreKeys)
    if (key == known) return true;
  return false;
}

// Lower case only, because content fingerprints are later compared as text. Sixteen hex digits
// also fit 64 bits exactly, which ReadCheck relies on.
bool IsFingerprint(std::string_view word) {
  if (word.size() != 16) return false;
  for (const char c : word)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Leaves 0x21 to 0x7e: spaces, control bytes and bytes beyond ASCII are refused. An empty word
// would pass, but Word never returns one.
bool IsPrintableWord(std::string_view word) {
  for (const char c : word)
    if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f) return false;
  return true;
}

// Whatever is not "p" or "m" counts as a release, so the caller checks the token first.
ReplayEvent::Kind PointerKind(std::string_view token) {
  if (token == "p") return ReplayEvent::Kind::Press;
  if (token == "m") return ReplayEvent::Kind::Move;
  return ReplayEvent::Kind::Release;
}

// Reads what follows the time step of a frame line. "f 0.016 p 10 20 skip" gives two events and
// leaves `repeat` at 1; "f 0.016 *120" gives no events and a `repeat` of 120.
void ReadEvents(LineReader& line, int format, ReplayFrame& frame) {
  while (!line.AtEnd()) {
    const std::string_view token = line.Word();
    if (frame.events.size() >= kMaxEventsPerFrame)
      line.Fail("more than " + std::to_string(kMaxEventsPerFrame) + " events in one frame");
    ReplayEvent event;
    if (token == "p" || token == "m" || token == "r") {
      event.kind = PointerKind(token);
      event.point.x = line.Float(-kMaxPointer, kMaxPointer);
      event.point.y = line.Float(-kMaxPointer, kMaxPointer);
    } else if (token == "skip") {
      event.kind = ReplayEvent::Kind::SkipVideo;
    } else if (token == "click") {
      event.kind = ReplayEvent::Kind::ClickVideo;
    } else if (token == "pause") {
      event.kind = ReplayEvent::Kind::Pause;
      // One word becomes two events here: the pause is pushed at once, and the same object, turned
      // into a resume, is pushed at the end of the loop.
      if (format == 1) {
        frame.events.push_back(event);
        event.kind = ReplayEvent::Kind::Resume;
      }
    } else if (token == "resume" && format >= 2) {
      event.kind = ReplayEvent::Kind::Resume;
    } else if (token == "back") {
      event.kind = ReplayEvent::Kind::Back;
    } else if (token == "steer") {
      event.kind = ReplayEvent::Kind::Steer;
      event.point.x = line.Float(-1.0f, 1.0f);
    } else if (token == "main") {
      event.kind = ReplayEvent::Kind::MainButton;
    } else if (token == "start") {
      event.kind = ReplayEvent::Kind::StartButton;
    } else if (token == "screen") {
      event.kind = ReplayEvent::Kind::Screen;
      // Sides are whole numbers of at most kMaxScreenSide, which a float holds exactly, so
      // Replay::Next gets the same integers back.
      event.point.x = static_cast<float>(line.Whole(kMinScreenSide, kMaxScreenSide));
      event.point.y = static_cast<float>(line.Whole(kMinScreenSide, kMaxScreenSide));
    } else if (token == "ad") {
      event.kind = ReplayEvent::Kind::AdOutcome;
      event.word = std::string(line.Word());
      // The event keeps the word itself; trying it now refuses an unknown outcome with its line
      // number instead of during playback.
      if (!vx::ParseAdShowOutcome(event.word)) line.Fail("unknown ad outcome " + Quoted(event.word));
    } else if (token.front() == '*' && frame.events.empty() && line.AtEnd()) {
      // Returns before the push below, so the frame stays without events. N starts at 1: with 0,
      // Replay::Next would still hand the frame out once although FrameCount had counted none.
      frame.repeat = line.WholeOf<std::uint32_t>(token.substr(1), 1, kMaxReplayFrames);
      return;
    } else if (token.front() == '*') {
      line.Fail("a repeat count (*N) ends a frame without events");
    } else {
      line.Fail("unknown event " + Quoted(token));
    }
    frame.events.push_back(std::move(event));
  }
}

// Reads the replay's lines into one replay, keeping what the bounds need between lines.
class ReplayParser {
public:
  // Keeps references to the three containers, which must outlive the parser. The file name is
  // escaped once here and then heads each line's `where`.
  ReplayParser(ReplaySetup& setup, std::vector<ReplayFrame>& frames, std::vector<ReplayCheck>& checks,
               const std::string& fileName)
      : _setup(setup), _frames(frames), _checks(checks), _file(Printable(fileName)) {}

  int Format() const { return _format; }
  std::uint64_t FrameCount() const { return _frameCount; }

  // A newline at the end of the text starts no further line, and a last line without one is still
  // read: "a\nb" and "a\nb\n" are both two lines.
  void Read(std::string_view text) {
    int lineNumber = 0;
    while (!text.empty()) {
      const std::size_t newline = text.find('\n');
      std::string_view raw = text.substr(0, newline);
      text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
      ++lineNumber;
      if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
      LineReader line(raw, _file + ":" + std::to_string(lineNumber));
      ReadLine(raw, line);
    }
    // An empty text ends here too, still in the Magic section.
    if (_section != Section::Ended) Refuse(_file, "damaged: it ends before its last line ('end'), perhaps cut off");
  }

private:
  enum class Section { Magic, Setup, Frames, Ended };
  // The settings a setup gives at most once each.
  enum Setting : std::size_t { Seed, Screen, Platform, Scene, VideoSeconds, Content, Version, SettingCount };

  // The order of the tests matters: after the end even an empty line is refused, and an empty
  // first line is reported as not being a replay rather than as an empty line.
  void ReadLine(std::string_view raw, LineReader& line) {
    if (_section == Section::Ended) line.Fail("lines after the end");
    if (_section == Section::Magic) return ReadMagic(line);
    if (raw.empty()) line.Fail("an empty line");
    const std::string_view key = line.Word();
    if (_section == Section::Setup) return ReadSetting(key, line);
    if (key == "end") {
      line.ExpectEnd();
      _section = Section::Ended;
    } else if (key == "f") {
      ReadFrame(line);
    } else if (key == "check" && _format >= 3) {
      ReadCheck(line);
    } else {
      line.Fail("expected a frame ('f <seconds> ...'), a check or 'end', not " + Quoted(key));
    }
  }

  void ReadMagic(LineReader& line) {
    // AtEnd comes first because Word would report an empty line as a missing value.
    if (line.AtEnd() || line.Word() != kReplayMagic) line.Fail("not a replay of this game");
    // The range is far wider than the formats read, so that a format 4 file gets the message about
    // versions below and not one about a bad number.
    const int format = line.Whole(0, 1000000);
    if (format < kOldestReplayFormat || format > kReplayFormat)
      line.Fail("made by an incompatible version (replay format " + std::to_string(format) + ", this game reads " +
                std::to_string(kOldestReplayFormat) + " to " + std::to_string(kReplayFormat) + ")");
    line.ExpectEnd();
    // Set before any setting is read, as the keys that only newer formats know are tested against
    // it.
    _format = format;
    _section = Section::Setup;
  }

  // Called before the value is read, so a repeated key is reported as such whatever follows it. No
  // setting is required: one that is not given keeps its default from ReplaySetup.
  void Once(Setting setting, std::string_view key, const LineReader& line) {
    if (_given[setting]) line.Fail(Quoted(key) + " is given twice");
    _given[setting] = true;
  }

  void ReadSetting(std::string_view key, LineReader& line) {
    if (key == "seed") {
      Once(Seed, key, line);
      _setup.seed = line.Whole<std::uint32_t>(0, 4294967295u);
    } else if (key == "screen") {
      Once(Screen, key, line);
      _setup.width = line.Whole(kMinScreenSide, kMaxScreenSide);
      _setup.height = line.Whole(kMinScreenSide, kMaxScreenSide);
    } else if (key == "platform") {
      Once(Platform, key, line);
      const std::string_view name = line.Word();
      if (!vx::Device::ParsePlatform(name)) line.Fail("unknown platform " + Quoted(name));
      _setup.platform = std::string(name);
    } else if (key == "scene") {
      Once(Scene, key, line);
      const std::string_view name = line.Word();
      if (!IsKnownScene(name)) line.Fail("unknown scene " + Quoted(name));
      _setup.startScene = std::string(name);
    } else if (key == "video-seconds") {
      Once(VideoSeconds, key, line);
      _setup.videoSeconds = line.Float(0.0f, kMaxVideoSeconds);
    } else if (key == "content" && _format >= 3) {
      Once(Content, key, line);
      const std::string_view word = line.Word();
      if (!IsFingerprint(word)) line.Fail(Quoted(word) + " is not a content fingerprint (16 hex digits)");
      _setup.content = std::string(word);
    } else if (key == "version" && _format >= 3) {
      Once(Version, key, line);
      const std::string_view word = line.Word();
      if (word.size() > 64 || !IsPrintableWord(word)) line.Fail(Quoted(word) + " is not a version");
      _setup.version = std::string(word);
    } else if (key == "store") {
      // Store lines repeat, one for each key, so they do not go through Once; ReadStore looks for
      // duplicates itself. It also takes the line to its end, which leaves nothing for ExpectEnd.
      ReadStore(line);
      return;
    } else if (key == "frames") {
      _section = Section::Frames;
    } else {
      line.Fail("unknown setting " + Quoted(key));
    }
    line.ExpectEnd();
  }

  void ReadStore(LineReader& line) {
    const std::string_view key = line.Word();
    if (!IsReplayedStoreKey(key)) line.Fail("a store record of an unknown key " + Quoted(key));
    for (const auto& [known, value] : _setup.store)
      if (known == key) line.Fail("the store record " + Quoted(key) + " is given twice");
    const std::string_view text = line.Rest();
    // An escape writes one byte as two, so a value at the limit can fill twice as much text:
    // 1048576 newlines take 2097152 bytes. This test bounds the work of unescaping, the next one
    // the value itself.
    if (text.size() > 2 * kMaxStoreValueBytes) line.Fail("a store record larger than the store takes");
    std::string value = UnescapedReplayText(text);
    if (value.size() > kMaxStoreValueBytes) line.Fail("a store record larger than the store takes");
    _setup.store.emplace_back(std::string(key), std::move(value));
  }

  void ReadFrame(LineReader& line) {
    ReplayFrame frame;
    frame.delta = line.Float(kMinFrameSeconds, 1.0f);
    ReadEvents(line, _format, frame);
    // A repeated frame counts in full: "f 0.016 *120" adds 120 frames and about 1.92 seconds. The
    // limits are tested after adding, which cannot overflow because one line adds at most
    // kMaxReplayFrames to a 64-bit count.
    _frameCount += frame.repeat;
    _seconds += static_cast<double>(frame.delta) * frame.repeat;
    if (_frameCount > kMaxReplayFrames)
      line.Fail("a replay of more than " + std::to_string(kMaxReplayFrames) + " frames");
    if (_seconds > kMaxReplaySeconds)
      line.Fail("a replay longer than " + std::to_string(static_cast<int>(kMaxReplaySeconds)) + " seconds");
    _frames.push_back(std::move(frame));
  }

  void ReadCheck(LineReader& line) {
    ReplayCheck check;
    // The file gives no frame number for a check; its place among the frame lines decides. After
    // "f 0.5 *2" as the first frame line, a check belongs to frame 2, and ReplayChecker compares
    // it once that many frames were played.
    check.afterFrames = _frameCount;
    // Seconds must strictly rise: after a check for second 4 the lowest one accepted is 5. Gaps
    // are allowed.
    const std::uint32_t first = _checks.empty() ? 1 : _checks.back().second + 1;
    check.second = line.Whole<std::uint32_t>(first, static_cast<std::uint32_t>(kMaxReplaySeconds));
    // Leaves a margin of one second: with 9.5 seconds of frames read, second 10 is accepted and 11
    // is not.
    if (check.second > _seconds + 1.0) line.Fail("a check beyond the run's time");
    const std::string_view sum = line.Word();
    if (!IsFingerprint(sum)) line.Fail(Quoted(sum) + " is not a checksum (16 hex digits)");
    // The result needs no test, since IsFingerprint has already let only 16 hex digits through.
    std::from_chars(sum.data(), sum.data() + sum.size(), check.checksum, 16);
    line.ExpectEnd();
    _checks.push_back(check);
  }

  ReplaySetup& _setup;
  std::vector<ReplayFrame>& _frames;
  std::vector<ReplayCheck>& _checks;
  std::string _file; // printable
  Section _section = Section::Magic;
  int _format = 0;
  // Indexed by Setting, so SettingCount has to stay the last enumerator.
  std::array<bool, SettingCount> _given{};
  std::uint64_t _frameCount = 0;
  double _seconds = 0.0; // the frames' time steps summed
};

} // namespace

// Tests the size itself, as callers can pass text that did not come through Load. A throw from the
// parser discards the half-filled Replay.
Replay Replay::Parse(std::string_view text, const std::string& fileName) {
  Replay replay;
  if (text.size() > kMaxReplayBytes)
    Refuse(Printable(fileName), "larger than " + std::to_string(kMaxReplayBytes) + " bytes");
  ReplayParser parser(replay._setup, replay._frames, replay._checks, fileName);
  parser.Read(text);
  replay._format = parser.Format();
  replay._frameCount = parser.FrameCount();
  return replay;
}

Replay Replay::Load(const std::string& file) {
  const vx::storefile::ReadResult read = vx::storefile::ReadAtMost(file, kMaxReplayBytes);
  if (read.outcome == vx::storefile::ReadResult::Outcome::Missing)
    Refuse(Printable(file), "cannot read the replay: no such file");
  // The reason is worded to follow "it", and covers each outcome other than a missing file or a
  // successful read.
  if (read.outcome != vx::storefile::ReadResult::Outcome::Read)
    Refuse(Printable(file), "cannot read the replay: it " + read.reason);
  return Parse(read.text, file);
}

} // namespace voltrix::app
