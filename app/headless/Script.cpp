#include "app/headless/Script.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace voltrix::app {

namespace {

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool ParseFloat(const std::string& text, float& out) {
  try {
    std::size_t used = 0;
    out = std::stof(text, &used);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

// words[from...] is the action.
ScriptAction ParseAction(const std::vector<std::string>& words, std::size_t from, int line,
                         const std::function<void(const std::string&)>& fail) {
  ScriptAction a;
  a.line = line;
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
  } else if (name == "release" || name == "quit") {
    a.kind = name == "release" ? ScriptAction::Kind::Release : ScriptAction::Kind::Quit;
    if (argc != 0) fail(name + " takes no arguments");
  } else if (name == "tap") {
    a.kind = ScriptAction::Kind::Tap;
    if (argc != 1) fail("tap needs one PATH (names separated by /)");
    a.text = words[from + 1];
  } else if (name == "ad") {
    a.kind = ScriptAction::Kind::Ad;
    static const char* outcomes[] = {"complete", "skip", "unknown", "fail", "hang"};
    if (argc != 1 || std::find(std::begin(outcomes), std::end(outcomes), words[from + 1]) == std::end(outcomes))
      fail("ad needs one of complete, skip, unknown, fail, hang");
    a.text = words[from + 1];
  } else {
    fail("unknown action '" + name + "'");
  }
  return a;
}

} // namespace

Script Script::Parse(std::string_view text, const std::string& fileName) {
  Script script;
  script._fileName = fileName;
  std::istringstream in{std::string(text)};
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    auto fail = [&](const std::string& message) {
      throw std::runtime_error(fileName + ":" + std::to_string(lineNumber) + ": " + message);
    };
    const std::vector<std::string> words = Words(line);
    if (words.empty() || words[0][0] == '#') continue;
    if (words[0] == "at") {
      float at = 0.0f;
      if (words.size() < 3 || !ParseFloat(words[1], at) || at < 0.0f) fail("expected 'at <seconds> <action>'");
      script._timed.push_back({at, ParseAction(words, 2, lineNumber, fail)});
    } else if (words[0] == "when") {
      auto then = std::find(words.begin(), words.end(), "then");
      if (then == words.begin() + 1 || then == words.end()) fail("expected 'when <event words> then [+S] <action>'");
      std::string pattern;
      for (auto w = words.begin() + 1; w != then; ++w) pattern += (pattern.empty() ? "" : " ") + *w;
      std::size_t actionAt = static_cast<std::size_t>(then - words.begin()) + 1;
      float delay = 0.0f;
      if (actionAt < words.size() && words[actionAt][0] == '+') {
        if (!ParseFloat(words[actionAt].substr(1), delay) || delay < 0.0f) fail("expected +SECONDS after then");
        ++actionAt;
      }
      script._triggers.push_back({pattern, delay, ParseAction(words, actionAt, lineNumber, fail)});
    } else {
      fail("expected a line starting with 'at' or 'when'");
    }
  }
  script._done.assign(script._timed.size(), false);
  return script;
}

Script Script::Load(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file + ": cannot read the script");
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file);
}

bool Script::LoadIfGiven(const std::string& file, std::optional<Script>& out) {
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
  if (_nextTrigger >= _triggers.size()) return;
  const Trigger& t = _triggers[_nextTrigger];
  const bool begins = line.substr(0, t.words.size()) == t.words && (line.size() == t.words.size() || line[t.words.size()] == ' ');
  if (!begins) return;
  _triggeredDue.push_back({now + t.delay, t.action});
  ++_nextTrigger;
}

void Script::RunDue(double now, ScriptTarget& target) {
  constexpr double tolerance = 1e-9;
  for (std::size_t i = 0; i < _timed.size(); ++i) {
    if (_done[i] || _timed[i].at > now + tolerance) continue;
    _done[i] = true;
    Run(_timed[i].action, target);
  }
  for (std::size_t i = 0; i < _triggeredDue.size();) {
    if (_triggeredDue[i].at > now + tolerance) {
      ++i;
      continue;
    }
    const ScriptAction action = _triggeredDue[i].action;
    _triggeredDue.erase(_triggeredDue.begin() + static_cast<std::ptrdiff_t>(i));
    Run(action, target);
  }
}

void Script::Run(const ScriptAction& a, ScriptTarget& target) {
  switch (a.kind) {
  case ScriptAction::Kind::Press: target.Press(a.x, a.y); break;
  case ScriptAction::Kind::Move: target.Move(a.x, a.y); break;
  case ScriptAction::Kind::Release: target.Release(); break;
  case ScriptAction::Kind::Tap:
    if (!target.Tap(a.text))
      std::fprintf(stderr, "%s:%d: tap: no active object matches '%s'\n", _fileName.c_str(), a.line, a.text.c_str());
    break;
  case ScriptAction::Kind::Ad: target.SetNextAdOutcome(a.text); break;
  case ScriptAction::Kind::Quit: target.Quit(); break;
  }
}

} // namespace voltrix::app
