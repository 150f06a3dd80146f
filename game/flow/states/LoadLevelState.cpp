#include "game/flow/states/LoadLevelState.h"

#include "game/flow/GameStateMachine.h"
#include "game/flow/SceneLoader.h"
#include "game/flow/states/GameLoopState.h"
#include "game/services/factory/IGameFactory.h"
#include "game/services/progress/IPersistentProgressService.h"
#include "game/ui/services/IUIFactory.h"

namespace voltrix {

void LoadLevelState::Enter(std::string sceneName) {
  _sceneLoader.Load(sceneName, [this] { OnLoaded(); });
}

void LoadLevelState::OnLoaded() {
  // One frame builds the whole level, so nothing of it runs a frame before the run starts.
  InitUIRoot();
  InitGameWorld();
  InformProgressReaders();
  _stateMachine.Enter<GameLoopState, HeroView*>(_hero);
}

void LoadLevelState::InitUIRoot() { _uiFactory->CreateUIRoot(); }

void LoadLevelState::InitGameWorld() {}

void LoadLevelState::InformProgressReaders() {
  for (const auto& reader : _gameFactory->ProgressReaders())
    if (reader) reader->LoadProgress(*_progressService->Progress());
}

} // namespace voltrix
