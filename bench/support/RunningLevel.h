#pragma once
// RunningLevel: the real level (hero, road, HUD, UI root, audio holder) booted as the game boots it, warmed
// up (40 s of play unless told otherwise: every section copy laid, a boost taken, traps met), with the hero
// kept alive so the run goes on: the frame benchmarks measure its frames. Steered, the autoplay bot crosses
// the road after batteries and around traps as a player does; unsteered, the robot runs straight on.

#include <memory>

namespace vx {
class Engine;
}

namespace voltrix {
class HeroView;
}

namespace voltrix::bench {

class SteeringBot;

enum class Steering { None, Bot };

class RunningLevel {
public:
  static constexpr float kFrame = 1.0f / 60.0f; // seconds

  explicit RunningLevel(float warmUpSeconds = 40.0f, Steering steering = Steering::None);
  ~RunningLevel();
  RunningLevel(const RunningLevel&) = delete;
  RunningLevel& operator=(const RunningLevel&) = delete;

  // Steer() then Advance(): the two halves of a frame, for the benchmarks that time them apart.
  void Frame() {
    Steer();
    Advance();
  }
  // The bot's move for the next frame (nothing when unsteered).
  void Steer();
  // The game's frame.
  void Advance();
  vx::Engine& Engine() { return *_engine; }
  double PlayedSeconds() const { return _played; } // of the run, warm-up included

private:
  std::unique_ptr<vx::Engine> _engine;
  HeroView* _hero = nullptr;
  std::unique_ptr<SteeringBot> _bot; // when steered
  double _played = 0.0;              // seconds
};

} // namespace voltrix::bench
