#include "game/flow/states/GameLoopState.h"

#include "game/services/saveload/ISaveLoadService.h"

namespace voltrix {

void GameLoopState::Enter(HeroView*) { _saveLoadService->SaveProgress(); }

void GameLoopState::Exit() {}

} // namespace voltrix
