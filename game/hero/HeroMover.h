#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace voltrix {

class InputHandler;

// Moves the hero sideways towards the floor point under the steering finger, at a fixed speed, after
// every frame's updates (so it uses the target written in the same frame). The road moves, not the hero:
// only x changes, and never beyond `_limitX` either side of the road's middle (a finger dragged past the
// curb keeps the hero on the road). Keys and sticks (the input's sideways axis) steer it at the same speed, scaled
// by how far the stick leans; the target then follows the hero, so it stops where the key is let go.
class HeroMover final : public vx::Component {
public:
  void Configure(vx::ConfigReader& config) override;
  void OnAfterFrame() override;

  // Called by the level loading state before the level's first frame.
  void Construct(InputHandler* inputHandler);

private:
  float _speed = 0.0f;                 // units per second
  float _limitX = 1e30f;               // units either side of x = 0 the hero may go; none unless set
  vx::Ref<InputHandler> _inputHandler; // on the level's input surface, another object of the scene
};

} // namespace voltrix
