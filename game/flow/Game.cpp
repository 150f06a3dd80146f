/*
 * Builds the scene loader, then the state machine in the constructor body, because StateMachine is
 * declared before _sceneLoader and an initializer would run too early.
 */
#include "game/flow/Game.h"

#include "game/services/AllServices.h"

namespace voltrix {

Game::Game(ITimedTaskRunner& timedTaskRunner, LoadingCurtain& curtain)
    : _sceneLoader(std::make_unique<SceneLoader>(timedTaskRunner)) {
  StateMachine = std::make_unique<GameStateMachine>(*_sceneLoader, curtain, AllServices::Container(), timedTaskRunner);
}

} // namespace voltrix
