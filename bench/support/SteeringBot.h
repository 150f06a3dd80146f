#pragma once
// SteeringBot: the autoplay bot at the controls of a benchmark's level: it presses on the robot and drags it
// across the road through the same pointer a player uses, so the frames measured are those of a run a player
// steers. Nothing opens a window in a level whose robot is kept alive, so the bot only steers.

#include "app/autoplay/AutoPlayer.h"
#include "app/core/FrameInput.h"
#include "app/headless/ScriptTarget.h"

namespace voltrix::bench {

class SteeringBot final : public app::ScriptTarget {
public:
  explicit SteeringBot(vx::Engine& engine);

  // Before the engine's frame: the pointer for it, from what the previous frame left on the road.
  void Steer();
  // After the engine's frame of `delta` seconds.
  void FrameDone(float delta) { _input.FrameDone(delta); }

  void Press(float x, float y) override { _input.Press({x, y}); }
  void Move(float x, float y) override { _input.Move({x, y}); }
  void Release() override { _input.Release(); }
  void Quit() override {}

private:
  vx::Engine& _engine;
  app::FrameInput _input;
  app::AutoPlayer _player;
};

} // namespace voltrix::bench
