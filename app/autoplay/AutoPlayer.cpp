/*
 * Turns two inputs into pointer actions: trace lines update the list of open windows and the run
 * counters, and each frame that state picks what to do. With no window open the frame goes to
 * steering, which presses first and moves on later frames. With one open, a held pointer is
 * released first and the top window's button is tapped on a later frame. The _held flag links both
 * paths, so a press is followed by a single release.
 */
#include "app/autoplay/AutoPlayer.h"

#include "app/autoplay/SteeringPlanner.h"
#include "app/headless/Script.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/hero/HeroEnergy.h"

namespace voltrix::app {

namespace {

constexpr double kTapSpacing = 0.75; // unscaled seconds between taps on the same screen
constexpr float kHeroLength = 1.0f;

// Cuts the text before the first space off the front of rest: "window Continue open" gives
// "window" and leaves "Continue open". With no space the whole text is the word and rest becomes
// empty.
std::string_view Word(std::string_view& rest) {
  const std::size_t space = rest.find(' ');
  const std::string_view word = rest.substr(0, space);
  rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  return word;
}

} // namespace

std::optional<ContinuePolicy> ParseContinuePolicy(std::string_view word) {
  if (word == "continue-once") return ContinuePolicy::ContinueOnce;
  if (word == "never-continue") return ContinuePolicy::NeverContinue;
  if (word == "always-continue") return ContinuePolicy::AlwaysContinue;
  return std::nullopt;
}

const char* ContinuePolicyName(ContinuePolicy policy) {
  switch (policy) {
  case ContinuePolicy::ContinueOnce: return "continue-once";
  case ContinuePolicy::NeverContinue: return "never-continue";
  case ContinuePolicy::AlwaysContinue: return "always-continue";
  }
  return "continue-once";
}

AutoPlayer::AutoPlayer(ContinuePolicy policy, std::optional<int> runs) : _policy(policy), _runs(runs) {}

void AutoPlayer::OnTraceEvent(std::string_view line) {
  std::string_view rest = line;
  const std::string_view event = Word(rest);
  if (event == "state" && rest == "GameLoopState") {
    _continuesThisRun = 0;
    return;
  }
  if (event != "window") return;
  const std::string_view name = Word(rest);
  if (rest == "open") {
    _openWindows.emplace_back(name);
    _nextTapAt = 0.0; // a new screen: the first tap goes at once (a covered one simply retries)
    if (name == "Continue") {
      // Decided once, as the window opens, because the count rises here too: under ContinueOnce a
      // second check at tap time would see 1 instead of 0 and pick the close button.
      _videoForThisContinue = _policy == ContinuePolicy::AlwaysContinue ||
                              (_policy == ContinuePolicy::ContinueOnce && _continuesThisRun == 0);
      if (_videoForThisContinue) ++_continuesThisRun;
    }
    if (name == "Fail") ++_runsEnded;
  } else if (rest == "close") {
    // Searches from the top, so of two windows with the same name the later one goes. The base of
    // the next reverse iterator points at the matched element itself, and the loop must stop there
    // because erase invalidates its iterators.
    for (auto it = _openWindows.rbegin(); it != _openWindows.rend(); ++it)
      if (*it == name) {
        _openWindows.erase(std::next(it).base());
        break;
      }
  }
}

// Null means the window has no known button: BeforeFrame then taps nothing and waits for it to
// close.
const char* AutoPlayer::ButtonFor(std::string_view window) {
  if (window == "Lobby") return "LobbyWindow/PlayButton";
  if (window == "Continue") return _videoForThisContinue ? "ContinueWindow/ShowAdButton" : "ContinueWindow/CloseButton";
  if (window == "Fail") return "FailWindow/RestartButton";
  if (window == "Pause") return "PauseWindow/CloseButton";
  if (window == "Leaderboard") return "LeaderboardWindow/CloseButton";
  if (window == "Settings") return "SettingsWindow/CloseButton";
  return nullptr;
}

void AutoPlayer::BeforeFrame(vx::Engine& engine, ScriptTarget& target) {
  if (_runs && _runsEnded >= *_runs) {
    ReleaseIfHeld(target);
    target.Quit();
    return;
  }
  if (_openWindows.empty()) {
    Steer(engine, target);
    return;
  }
  // A window is up: let go of the robot first, then tap the window's way on.
  if (_held) {
    ReleaseIfHeld(target);
    return;
  }
  const double now = engine.GetClock().UnscaledTime();
  // A tap at 10.0 is tried again from 10.75 if the window is still on top.
  if (now < _nextTapAt) return;
  if (const char* button = ButtonFor(_openWindows.back())) target.Tap(button);
  _nextTapAt = now + kTapSpacing;
}

void AutoPlayer::Steer(vx::Engine& engine, ScriptTarget& target) {
  // Look refreshes everything the _view getters return, so it has to come before them.
  const bool running = _view.Look(engine.GetWorld(), engine.GetClock().Delta());
  const vx::Camera* camera = vx::Camera::Main();
  if (!running || camera == nullptr) {
    ReleaseIfHeld(target);
    return;
  }
  const glm::vec3 hero = _view.HeroPosition();
  if (!_held) {
    // Only a touch that begins on the robot steers it.
    const glm::vec3 onHero = camera->WorldToScreenPoint(_view.HeroCenter());
    target.Press(onHero.x, onHero.y);
    _held = true;
    // The plan starts from the robot's own place, so the first Plan call weighs changes against
    // where it stands.
    _target = hero.x;
    return;
  }
  SteeringSituation situation;
  situation.heroX = hero.x;
  situation.heroHalfWidth = _view.HeroHalfWidth();
  situation.heroLength = kHeroLength;
  situation.sideSpeed = _view.HeroSideSpeed();
  situation.roadSpeed = _view.RoadSpeed();
  situation.roadMinX = _view.RoadMinX();
  situation.roadMaxX = _view.RoadMaxX();
  situation.ahead = _view.Ahead();
  // The last answer goes back in as the previous target, which lets the planner favour keeping its
  // course.
  _target = _planner.Plan(situation, _target);
  // The finger goes where the robot should be: the floor point under it is the robot's goal.
  const glm::vec3 finger = camera->WorldToScreenPoint({_target, _view.RoadTopY(), hero.z});
  target.Move(finger.x, finger.y);
}

void AutoPlayer::ReleaseIfHeld(ScriptTarget& target) {
  if (!_held) return;
  target.Release();
  _held = false;
}

} // namespace voltrix::app
