#pragma once
// AutoPlayer: a player bot. It plays through the same pointer a person uses (a press on the robot, a drag
// across the road, a release) and taps through the windows: play in the lobby, a video or not in the
// continue window by its policy, restart in the fail window, close any other window. It sees the road
// through RoadView and the windows through the trace's "window <Name> open|close" events, and decides
// nothing at random, so the same seed gives the same decisions.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay/RoadView.h"
#include "app/autoplay/SteeringPlanner.h"

namespace vx {
class Engine;
}

namespace voltrix::app {

class ScriptTarget;

enum class ContinuePolicy { ContinueOnce, NeverContinue, AlwaysContinue };

std::optional<ContinuePolicy> ParseContinuePolicy(std::string_view word);
const char* ContinuePolicyName(ContinuePolicy policy);

class AutoPlayer {
public:
  // `runs`: quit once that many runs have ended in the fail window; none: play for as long as it is let.
  AutoPlayer(ContinuePolicy policy, std::optional<int> runs);

  // Every trace event ("<event> <args>").
  void OnTraceEvent(std::string_view line);
  // Before each frame: the pointer and the taps for it, from what the previous frame left on screen.
  void BeforeFrame(vx::Engine& engine, ScriptTarget& target);

  int RunsEnded() const { return _runsEnded; }
  const RoadView& View() const { return _view; }

private:
  const char* ButtonFor(std::string_view window);
  void Steer(vx::Engine& engine, ScriptTarget& target);
  void ReleaseIfHeld(ScriptTarget& target);

  ContinuePolicy _policy;
  std::optional<int> _runs;
  RoadView _view;
  SteeringPlanner _planner;
  std::vector<std::string> _openWindows; // in the order they opened: the last is on top
  int _runsEnded = 0;
  int _continuesThisRun = 0;
  bool _videoForThisContinue = false;
  bool _held = false;
  float _target = 0.0f;
  double _nextTapAt = 0.0; // unscaled seconds: taps on a window are spaced so each can take effect
};

} // namespace voltrix::app
