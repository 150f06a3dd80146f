/*
 * Builds the table of game states, keyed by type, and hands the states the services they work
 * with. Enter later finds its target in this table, so a state can be entered only if it has a row
 * here. Building the table enters no state: the bootstrapper does that once the machine exists.
 */
#include "game/flow/GameStateMachine.h"

#include "game/audio/ISoundService.h"
#include "game/board/IBoardService.h"
#include "game/flow/states/BootstrapState.h"
#include "game/flow/states/GameLoopState.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/flow/states/LoadLobbyState.h"
#include "game/flow/states/LoadProgressState.h"
#include "game/flow/states/LobbyState.h"
#include "game/services/AllServices.h"
#include "game/services/factory/IGameFactory.h"
#include "game/services/gameloop/IGameLoopService.h"
#include "game/services/progress/IPersistentProgressService.h"
#include "game/services/saveload/ISaveLoadService.h"
#include "game/ui/services/IUIFactory.h"
#include "game/ui/services/IWindowService.h"

namespace voltrix {

// The states receive this machine while its table is still being filled, so a state's constructor
// may keep the reference but must not call Enter: the lookup could miss a row not yet added.
GameStateMachine::GameStateMachine(SceneLoader& sceneLoader, LoadingCurtain& loadingCurtain, AllServices& services,
                                   ITimedTaskRunner& timedTaskRunner) {
  // The bootstrap state registers every service when it is built; the later rows read the container.
  Add(std::make_unique<BootstrapState>(*this, sceneLoader, services, timedTaskRunner));
  Add(std::make_unique<LoadProgressState>(*this, services.Single<IPersistentProgressService>(),
                                          services.Single<ISaveLoadService>()));
  Add(std::make_unique<LoadLobbyState>(*this, sceneLoader, services.Single<IGameFactory>(),
                                       services.Single<IUIFactory>(), loadingCurtain, services.Single<ISoundService>()));
  // Needs its row even without dependencies, as GetState asserts on a type it cannot find.
  Add(std::make_unique<LobbyState>());
  Add(std::make_unique<LoadLevelState>(*this, sceneLoader, services.Single<IGameFactory>(),
                                       services.Single<IUIFactory>(), services.Single<ISoundService>(),
                                       services.Single<IPersistentProgressService>(),
                                       services.Single<IGameLoopService>(), services.Single<IBoardService>()));
  Add(std::make_unique<GameLoopState>(services.Single<IWindowService>(), services.Single<ISaveLoadService>(),
                                      services.Single<IGameLoopService>(), timedTaskRunner));
}

// Frees the states in no set order and calls no Exit on the active one.
GameStateMachine::~GameStateMachine() = default;

} // namespace voltrix
