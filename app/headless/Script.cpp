/*
 * Turns script text into two lists and plays them against a ScriptTarget. Parse sorts the timed
 * actions and keeps the triggers in file order, and the first malformed line ends it with an
 * exception, which LoadIfGiven turns into a message and false. During the run OnTraceEvent only
 * moves the action of a matching trigger into a queue; RunDue merges that queue with the timed
 * list and carries out what is due. Both must be given the same clock, since a trigger's due time
 * is its event's time plus the delay.
 */
#include "app/headless/Script.h"

#include "engine/platform/StoreFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "app/core/DecimalNumber.h"

namespace voltrix::app {

namespace {

constexpr double kMaxSeconds = 1e7;                 // script times and delays; a run never gets that far
// 256u << 20 is 268,435,456 bytes.
constexpr std::size_t kMaxScriptBytes = 256u << 20; // a script larger than this is a mistake (or /dev/zero)
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The words of a line up to a word that starts a comment with '#'.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  // Splitting at white space also drops the carriage return of a CRLF line. No word can hold a
  // space, so a tap path with one counts as two arguments and is refused.
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w && w[0] != '#';)
    words.push_back(w);
  return words;
}

bool ParseFloat(const std::string& text, float& out) {
  double value = 0;
  // The range is checked while the value is still a double, because converting one that a float
  // cannot hold is undefined; on failure `out` keeps its old value.
  if (ParseDecimal(text, value) != DecimalProblem::None || std::abs(value) > std::numeric_limits<float>::max())
    return false;
  out = static_cast<float>(value);
  return true;
}

// A time or delay in seconds: `what` names it in the message.
std::optional<std::string> ParseSeconds(const std::string& text, const char* what, double& out) {
  const DecimalProblem problem = ParseDecimal(text, out);
  if (problem != DecimalProblem::None) return std::string(what) + " " + DescribeDecimalProblem(problem, text);
  if (out < 0) return std::string(what) + " '" + Printable(text) + "' is negative";
  if (out > kMaxSeconds) return std::string(what) + " '" + Printable(text) + "' is too large (at most 1e7 seconds)";
  return std::nullopt;
}

// words[from...] is the action.
ScriptAction ParseAction(const std::vector<std::string>& words, std::size_t from, int line,
                         const std::function<void(const std::string&)>& fail) {
  ScriptAction a;
  a.line = line;
  // `fail` must not return: the next line reads words[from], and the later checks count on it in
  // the same way. Parse passes one that throws.
  if (from >= words.size()) fail("missing action");
  const std::string& name = words[from];
  const std::size_t argc = words.size() - from - 1;
  auto point = [&] {
    if (argc != 2 || !ParseFloat(words[from + 1], a.x) || !ParseFloat(words[from + 2], a.y))
      fail(name + " needs X Y in pixels");
  };
  if (name == "press") {
    a.kind = ScriptAction::Kind::Press;
    point();
  } else if (name == "move") {
    a.kind = ScriptAction::Kind::Move;
    point();
  } else if (name == "release" || name == "quit" || name == "census") {
    a.kind = name == "release" ? ScriptAction::Kind::Release
             : name == "quit"  ? ScriptAction::Kind::Quit
                               : ScriptAction::Kind::Census;
    if (argc != 0) fail(name + " takes no arguments");
  } else if (name == "tap") {
    a.kind = ScriptAction::Kind::Tap;
    if (argc != 1) fail("tap needs one PATH (names separated by /)");
    a.text = words[from + 1];
  } else if (name == "ad") {
    a.kind = ScriptAction::Kind::Ad;
    // SetNextAdOutcome parses the same words again when the action runs, so a word added here must
    // be known there too.
    static const char* outcomes[] = {"complete", "skip", "unknown", "fail", "hang"};
    if (argc != 1 || std::find(std::begin(outcomes), std::end(outcomes), words[from + 1]) == std::end(outcomes))
      fail("ad needs one of complete, skip, unknown, fail, hang");
    a.text = words[from + 1];
  } else if (name == "focus") {
    a.kind = ScriptAction::Kind::Focus;
    if (argc != 1 || (words[from + 1] != "lost" && words[from + 1] != "back")) fail("focus needs lost or back");
    a.text = words[from + 1];
  } else {
    fail("unknown action '" + Printable(name) + "'");
  }
  return a;
}

} // namespace

Script Script::Parse(std::string_view text, const std::string& fileName) {
  Script script;
  script._fileName = fileName;
  // Left in place, the mark would stick to the first word, and a leading `at` would not be
  // recognised.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  std::istringstream in{std::string(text)};
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    auto fail = [&](const std::string& message) {
      throw std::runtime_error(fileName + ":" + std::to_string(lineNumber) + ": " + message);
    };
    const std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    if (words[0] == "at") {
      if (words.size() < 3) fail("expected 'at <seconds> <action>'");
      double at = 0;
      if (std::optional<std::string> problem = ParseSeconds(words[1], "time", at)) fail(*problem);
      script._timed.push_back({at, ParseAction(words, 2, lineNumber, fail)});
    } else if (words[0] == "when") {
      auto then = std::find(words.begin(), words.end(), "then");
      // The first `then` ends the pattern, so a pattern cannot contain that word. One directly
      // after `when` is refused, as the pattern would be empty.
      if (then == words.begin() + 1 || then == words.end()) fail("expected 'when <event words> then [+S] <action>'");
      std::string pattern;
      for (auto w = words.begin() + 1; w != then; ++w)
        pattern += (pattern.empty() ? "" : " ") + *w;
      // In "when wave start then +0.5 tap A/B", `then` is word 3, so actionAt is 4; the delay 0.5
      // is read there and the action starts at word 5, with "wave start" as the pattern.
      std::size_t actionAt = static_cast<std::size_t>(then - words.begin()) + 1;
      double delay = 0;
      if (actionAt < words.size() && words[actionAt][0] == '+') {
        if (std::optional<std::string> problem = ParseSeconds(words[actionAt].substr(1), "delay", delay))
          fail(*problem);
        ++actionAt;
      }
      // Triggers stay in file order, because each one waits for the one before it to fire.
      script._triggers.push_back({pattern, delay, ParseAction(words, actionAt, lineNumber, fail)});
    } else {
      fail("expected a line starting with 'at' or 'when', not '" + Printable(words[0]) + "'");
    }
  }
  // Due order: by time, and in file order at the same time.
  std::stable_sort(script._timed.begin(), script._timed.end(),
                   [](const Timed& a, const Timed& b) { return a.at < b.at; });
  return script;
}

Script Script::Load(const std::string& file) {
  // A regular file up to the limit: a pipe is never waited on, a device never read without end.
  const vx::storefile::ReadResult read = vx::storefile::ReadAtMost(file, kMaxScriptBytes);
  if (read.outcome == vx::storefile::ReadResult::Outcome::Missing)
    throw std::runtime_error(Printable(file) + ": cannot read the script (no such file)");
  if (read.outcome != vx::storefile::ReadResult::Outcome::Read)
    throw std::runtime_error(Printable(file) + ": cannot read the script: it " + read.reason);
  return Parse(read.text, file);
}

bool Script::LoadIfGiven(const std::string& file, std::optional<Script>& out) {
  // No script given counts as success, with `out` left as it was.
  if (file.empty()) return true;
  try {
    out = Load(file);
    return true;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "voltrix: %s\n", e.what());
    return false;
  }
}

void Script::OnTraceEvent(std::string_view line, double now) {
  // Just the next trigger is compared, so one event fires at most one, and an event that a later
  // trigger waits for is passed over if it comes too early.
  if (_nextTrigger >= _triggers.size()) return;
  const Trigger& t = _triggers[_nextTrigger];
  // The pattern must end at a word boundary: "wave 1" matches "wave 1 boss" but not "wave 10".
  // When the sizes differ and the start matches, the line is longer, so the index is in range.
  const bool begins =
      line.substr(0, t.words.size()) == t.words && (line.size() == t.words.size() || line[t.words.size()] == ' ');
  if (!begins) return;
  // Queued even with no delay; the firing count keeps actions due at the same time in the order
  // their triggers fired.
  _triggeredDue.push({now + t.delay, _firedCount++, t.action});
  ++_nextTrigger;
}

void Script::RunDue(double now, ScriptTarget& target) {
  constexpr double tolerance = 1e-9;
  // Summed frame times can end up a hair below a whole second; without the tolerance an action due
  // then would slip to the next frame.
  const double until = now + tolerance;
  // Both lists are in due order, so a frame looks at the actions that are due and one more of each.
  for (;;) {
    // Looked up again on each pass, so an action queued while another runs is still carried out in
    // this call if it is due.
    const bool timedDue = _nextTimed < _timed.size() && _timed[_nextTimed].at <= until;
    const bool firedDue = !_triggeredDue.empty() && _triggeredDue.top().at <= until;
    if (!timedDue && !firedDue) return;
    // At equal times the timed action goes first: `at 2` runs before a triggered action due at 2,
    // but after one due at 1.9.
    if (timedDue && (!firedDue || _timed[_nextTimed].at <= _triggeredDue.top().at)) {
      Run(_timed[_nextTimed++].action, target);
      continue;
    }
    // Copied because pop() destroys the element top() refers to, and popped before it runs so that
    // the queue is already consistent if the action leads to a new trace event.
    const ScriptAction action = _triggeredDue.top().action;
    _triggeredDue.pop();
    Run(action, target);
  }
}

void Script::Run(const ScriptAction& a, ScriptTarget& target) {
  switch (a.kind) {
  case ScriptAction::Kind::Press: target.Press(a.x, a.y); break;
  case ScriptAction::Kind::Move: target.Move(a.x, a.y); break;
  case ScriptAction::Kind::Release: target.Release(); break;
  case ScriptAction::Kind::Tap:
    // A tap that finds nothing is reported and the script goes on.
    if (!target.Tap(a.text))
      std::fprintf(stderr, "%s:%d: tap: no active object matches '%s'\n", _fileName.c_str(), a.line,
                   Printable(a.text).c_str());
    break;
  case ScriptAction::Kind::Ad: target.SetNextAdOutcome(a.text); break;
  case ScriptAction::Kind::Focus: target.SetFocus(a.text == "back"); break;
  case ScriptAction::Kind::Census: target.Census(); break;
  case ScriptAction::Kind::Quit: target.Quit(); break;
  }
}

} // namespace voltrix::app
