#pragma once

#include <memory>

#include "game/flow/GameStateMachine.h"
#include "game/flow/SceneLoader.h"

namespace voltrix {

class ITimedTaskRunner;
class LoadingCurtain;

// The game: its scene loader and state machine, alive for the whole process.
class Game {
public:
  Game(ITimedTaskRunner& timedTaskRunner, LoadingCurtain& curtain);

  std::unique_ptr<GameStateMachine> StateMachine;

private:
  std::unique_ptr<SceneLoader> _sceneLoader;
};

} // namespace voltrix
