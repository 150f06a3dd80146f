#pragma once
// ScriptedAdOutcomes: what the simulated network answers to its next calls, set by tests and the headless
// script. Each kind of call takes the oldest outcome scripted for it; with none scripted, initialization
// completes (failing only without a game identifier outside test mode), loads succeed and videos complete.

#include <deque>
#include <optional>
#include <string_view>

namespace vx {

// Initialization and load: answered with success or failure, or never answered.
enum class AdAnswer { Succeed, Fail, Hang };

// A show: the video ends completed, skipped or in an unknown state; fails to show; or is never answered.
enum class AdShowOutcome { Complete, Skip, Unknown, Fail, Hang };

// "complete", "skip", "unknown", "fail", "hang".
std::optional<AdShowOutcome> ParseAdShowOutcome(std::string_view text);

class ScriptedAdOutcomes {
public:
  void NextInitialization(AdAnswer answer) { _initializations.push_back(answer); }
  void NextLoad(AdAnswer answer) { _loads.push_back(answer); }
  void NextShow(AdShowOutcome outcome) { _shows.push_back(outcome); }
  void Clear();

  // The network's side: the outcome of the call being made, with the default when none is scripted.
  AdAnswer TakeInitialization() { return Take(_initializations, AdAnswer::Succeed); }
  AdAnswer TakeLoad() { return Take(_loads, AdAnswer::Succeed); }
  AdShowOutcome TakeShow() { return Take(_shows, AdShowOutcome::Complete); }

private:
  template <class T> static T Take(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    const T next = queue.front();
    queue.pop_front();
    return next;
  }

  std::deque<AdAnswer> _initializations;
  std::deque<AdAnswer> _loads;
  std::deque<AdShowOutcome> _shows;
};

} // namespace vx
