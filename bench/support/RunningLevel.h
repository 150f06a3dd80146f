#pragma once
// RunningLevel: the real level (hero, road, HUD, UI root, audio holder) booted as the game boots it, warmed
// up for 40 s of play, with the hero kept alive so the run goes on: the frame benchmarks measure its frames.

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
  RunningLevel();
  ~RunningLevel();
  RunningLevel(const RunningLevel&) = delete;
  RunningLevel& operator=(const RunningLevel&) = delete;

  void Frame();
  vx::Engine& Engine() { return *_engine; }

private:
  std::unique_ptr<vx::Engine> _engine;
  HeroView* _hero = nullptr;
};

} // namespace voltrix::bench
