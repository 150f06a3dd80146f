#pragma once
// Script: scripted input and outcomes for headless runs, one action per line.
//   at <seconds> <action> [args]              at that many unscaled seconds from the start
//   when <trace event words> then [+S] <action> [args]
//                                             S seconds after the first trace event that begins with those
//                                             words and comes after the previous `when` line fired
// Actions: press X Y | move X Y | release | tap PATH | ad <complete|skip|unknown|fail|hang> | focus <lost|back>
// | census | quit
// (census: a trace line "census objects <scene objects> rss <resident kilobytes>", for leak checks)
// (X, Y in pixels of the headless screen, origin top-left). Blank lines are skipped; a word starting with #
// starts a comment to the end of the line. Numbers are plain decimals (no hexadecimal, NaN or infinity); times
// and delays are at most 1e7 seconds. A byte order mark at the start is skipped.

#include <cstdint>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless/ScriptTarget.h"

namespace voltrix::app {

struct ScriptAction {
  enum class Kind { Press, Move, Release, Tap, Ad, Focus, Census, Quit };
  Kind kind = Kind::Quit;
  float x = 0.0f;
  float y = 0.0f;
  std::string text; // tap path, ad outcome or focus word
  int line = 0;     // 1-based, for messages
};

class Script {
public:
  // Throws std::runtime_error("<file>:<line>: <message>") for a malformed line.
  static Script Parse(std::string_view text, const std::string& fileName);
  static Script Load(const std::string& file);
  // The script of the command line, when one is given: false (with the message on stderr) when it cannot
  // be read or has a malformed line, and the game must not run.
  static bool LoadIfGiven(const std::string& file, std::optional<Script>& out);

  // Before each frame, with the unscaled seconds since the start: runs every action that is due, soonest
  // first (at the same time `at` lines in file order, then `when` actions in firing order). Costs the due
  // actions, not the length of the script.
  void RunDue(double now, ScriptTarget& target);
  // Every trace event ("<event> <args>") while the game runs.
  void OnTraceEvent(std::string_view line, double now);

  std::size_t ActionCount() const { return _timed.size() + _triggers.size(); }

private:
  struct Timed {
    double at; // unscaled seconds from the start
    ScriptAction action;
  };
  struct Due {
    double at;           // unscaled seconds from the start
    std::uint64_t fired; // order of firing, for actions due at the same time
    ScriptAction action;
  };
  struct LaterFirst {
    bool operator()(const Due& a, const Due& b) const { return a.at != b.at ? a.at > b.at : a.fired > b.fired; }
  };
  struct Trigger {
    std::string words;
    double delay;
    ScriptAction action;
  };

  void Run(const ScriptAction& action, ScriptTarget& target);

  std::string _fileName;
  std::vector<Timed> _timed;      // by time, ties in file order; each runs once
  std::size_t _nextTimed = 0;     // the first that has not run
  std::vector<Trigger> _triggers; // armed one after another
  std::size_t _nextTrigger = 0;
  std::priority_queue<Due, std::vector<Due>, LaterFirst> _triggeredDue; // actions of fired triggers, soonest on top
  std::uint64_t _firedCount = 0;
};

} // namespace voltrix::app
