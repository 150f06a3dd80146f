#pragma once
// SceneScale: the share of the game's pixels, each way, that the world (sky, meshes, particles) is drawn
// at; the UI is always drawn at all of them, sharp. Fixed (tests, benchmarks, the command line) or adapted
// to what frames cost: a software rasteriser or a phone's GPU that cannot fill every pixel of a tall screen
// within the display's period draws the world at fewer and scales it up, never below kMin.
//
// Adapting, over stretches of kJudgedFrames frames:
// - down a step when kMissedToStepDown of a stretch's frames took longer than the period by kMissedShare,
//   or spent more than kCpuShare of it in CPU time (the whole process's threads: a frame that keeps to the
//   display but keeps the processor busy drains a phone's battery), in two stretches running (a hitch or
//   two, or a level loading for a moment, is let pass);
// - up a step when a stretch missed few frames and its median frame, grown by the next step's pixels,
//   would still leave room (kRoomShare of the period, and of the CPU's share): the quick way back once
//   frames are cheap again;
// - else up a step anyway after kFirstTryStretches calm stretches: where frames take about a period each
//   whatever their cost (a display that holds every swap, a page's animation frames) the figures show no
//   room, and where much of a frame's cost is not in the world's pixels (a software rasteriser's scaling
//   pass, the meshes' vertices) the guess above shows too little. A step up whose very next stretch
//   misses is stepped back at once, and the wait before the next try doubles (at most
//   kLongestWaitStretches), so the scale does not swing to and fro.

#include <array>
#include <glm/glm.hpp>

namespace voltrix::app {

class SceneScale {
public:
  static constexpr float kMin = 0.5f;
  static constexpr float kStep = 0.125f;
  static constexpr int kJudgedFrames = 20;
  static constexpr float kMissedShare = 1.1f; // of the period
  static constexpr float kCpuShare = 0.25f;   // of the period, of CPU time: a quarter of a core
  static constexpr int kMissedToStepDown = 5;
  static constexpr float kRoomShare = 0.75f;        // of the period
  static constexpr int kFirstTryStretches = 15;     // 5 s at 60 Hz
  static constexpr int kLongestWaitStretches = 180; // a minute at 60 Hz

  // `scale` is clamped to kMin..1.
  static SceneScale Fixed(float scale);
  // Starts at 1.
  static SceneScale Adaptive();

  float Value() const { return _value; }
  bool Adapts() const { return _adapts; }

  // One frame's seconds: its busy time (from its start to its swap's return, any wait for the pacer left
  // out), or where there is only that, the time since the previous frame. `periodSeconds`: the display's.
  // `cpuSeconds`: the process's CPU time since the previous frame, negative where it cannot be known.
  // Returns whether the scale changed (never for a fixed one).
  bool Observe(float frameSeconds, float periodSeconds, float cpuSeconds = -1.0f);

private:
  SceneScale(float value, bool adapts) : _value(value), _adapts(adapts) {}
  bool StepTo(float value);
  bool TryUp(float periodSeconds);

  float _value;
  bool _adapts;
  std::array<float, kJudgedFrames> _frames{}; // seconds, of the stretch under way
  std::array<float, kJudgedFrames> _cpu{};    // likewise, of CPU time (negative: not known)
  int _judged = 0;
  int _calmStretches = 0; // since the last change
  int _failedUps = 0;     // steps up stepped back in a row: each doubles the waits
  bool _justUp = false;   // the last stretch stepped up
  bool _lastMissed = false; // the last stretch missed kMissedToStepDown frames
};

// The pixels of a world drawn at `scale` of `game`'s, at least one each way.
glm::ivec2 ScaledSize(glm::ivec2 game, float scale);

} // namespace voltrix::app
