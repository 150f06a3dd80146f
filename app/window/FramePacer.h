#pragma once
// FramePacer: the real time between frames, clamped so that a stall (a dragged window, a debugger) does
// not throw the game forward, and a cap at the display's rate wherever nothing else holds the frames to
// it, so the loop does not spin as fast as the machine goes (a phone's battery, a desktop's fan).
// Where vsync holds each swap, the pacer only measures. A driver may accept vsync while its swaps do not
// wait (offscreen and remote displays, some compositors), and that may change with the display: the
// pacer keeps judging, over every stretch of frames, from the time a frame takes up to its swap's return.

#include <chrono>

namespace voltrix::app {

enum class Vsync { Accepted, Refused };

// Whether the pacer holds frames to the display's period. A frame's busy time runs from its start to the
// return of its swap, the pacer's own sleep left out: a swap that waits for the display ends on the
// display's beat, so the busy frames of a stretch take about a period each; swaps that do not wait leave
// them shorter, however long the swap call itself took (a software rasteriser may finish its frame in it).
// Frames that take a period or more without any wait need no cap either, so a stretch of costly frames
// (a level loading behind the curtain) decides nothing for the cheap ones after it.
class PacingDecision {
public:
  static constexpr int kJudgedFrames = 30;
  static constexpr float kHeldShare = 0.9f; // of the period: the busy frames' mean when the display holds them

  // `periodSeconds`: the display's refresh period.
  PacingDecision(Vsync vsync, float periodSeconds)
      : _vsync(vsync), _period(periodSeconds), _capped(vsync == Vsync::Refused) {}

  // One frame's busy seconds; at the end of each stretch of kJudgedFrames the decision is taken again.
  void Observe(float busySeconds);
  // A pause (a hidden window): the stretch under way is dropped.
  void Restart();
  bool Capped() const { return _capped; }

private:
  Vsync _vsync;
  float _period; // seconds
  bool _capped;
  int _judged = 0;           // frames of the stretch under way
  float _busySeconds = 0.0f; // over them
};

class FramePacer {
public:
  static constexpr float kMaxFrameSeconds = 0.1f;
  static constexpr float kDefaultRefreshHz = 60.0f; // when the display does not say

  // `refreshHz`: the display's; 0 or less when unknown.
  FramePacer(Vsync vsync, float refreshHz);

  // Waits, when capped, until the frame's period has passed since the previous frame began; then returns
  // the real seconds since the previous call (a period for the first), at most kMaxFrameSeconds.
  float NextFrame();
  // After a pause (window hidden): the next frame counts from now.
  void Restart();
  bool Capped() const { return _decision.Capped(); }
  float PeriodSeconds() const { return _period; }

private:
  using Clock = std::chrono::steady_clock;

  float _period; // seconds
  PacingDecision _decision;
  bool _started = false;
  Clock::time_point _previous; // when the previous frame began, after any sleep
};

} // namespace voltrix::app
