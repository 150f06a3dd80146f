#pragma once
// RunningLevel: the real level (hero, road, HUD, UI root, audio holder) booted as the game boots it, warmed
// up (40 s of play unless told otherwise: every section copy laid, a boost taken, traps met), with the hero
// kept alive so the run goes on: the frame benchmarks measure its frames.

#include <memory>

namespace vx {
class Engine;
}

namespace voltrix {
class HeroView;
}

namespace voltrix::bench {

class RunningLevel {
public:
  static constexpr float kFrame = 1.0f / 60.0f; // seconds

  explicit RunningLevel(float warmUpSeconds = 40.0f);
  ~RunningLevel();
  RunningLevel(const RunningLevel&) = delete;
  RunningLevel& operator=(const RunningLevel&) = delete;

  void Frame();
  vx::Engine& Engine() { return *_engine; }
  double PlayedSeconds() const { return _played; } // of the run, warm-up included

private:
  std::unique_ptr<vx::Engine> _engine;
  HeroView* _hero = nullptr;
  double _played = 0.0; // seconds
};

} // namespace voltrix::bench
