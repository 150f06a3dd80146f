#pragma once

#include "engine/core/Component.h"

namespace vx {
class SceneObject;
}

namespace voltrix {

class IGameLoopService;
class InputHandler;

// Sits beside the level's input handler and shows "drag the robot" until the player first steers (with a
// finger, keys or a stick), once per device: the first steer is kept under a settings-store key of its own,
// so the progress and settings records stay as they are. It stands aside while the game is paused and while
// the robot is down.
class SteerHint final : public vx::Component {
public:
  static constexpr const char* StoreKey = "SteerHint";
  static constexpr const char* LearnedValue = "learned";

  void OnCreated() override;
  void Configure(vx::ConfigReader& config) override;
  void OnStarted() override;
  void OnFrame() override;

private:
  bool ShouldShow() const;

  IGameLoopService* _gameLoopService = nullptr;
  InputHandler* _inputHandler = nullptr; // on the same object
  vx::SceneObject* _hint = nullptr;      // a child: the text shown
};

} // namespace voltrix
