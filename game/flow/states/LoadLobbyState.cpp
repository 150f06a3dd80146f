/*
 * Shows the curtain, loads the lobby scene and fills it from the load callback. Entering
 * LobbyState is the last step, and the curtain is hidden only in Exit, so it covers the whole
 * build.
 */
#include "game/flow/states/LoadLobbyState.h"

#include "engine/core/Engine.h"
#include "game/audio/ISoundService.h"
#include "game/common/Constants.h"
#include "game/flow/GameStateMachine.h"
#include "game/flow/LoadingCurtain.h"
#include "game/flow/SceneLoader.h"
#include "game/flow/states/LobbyState.h"
#include "game/services/factory/IGameFactory.h"
#include "game/ui/services/IUIFactory.h"

namespace voltrix {

void LoadLobbyState::Enter(std::string sceneName) {
  _loadingCurtain.Show();
  _sceneLoader.Load(sceneName, [this] { OnLoaded(); });
}

void LoadLobbyState::Exit() { _loadingCurtain.Hide(); }

void LoadLobbyState::OnLoaded() {
  // The old holder has to go before the new one is made: the lookup is by tag alone, so once both
  // exist it could pick the new one.
  TryDestroyAudioHolder();
  _gameFactory->CreateAudioHolder();
  _soundService->PlayMusic(SoundType::VoltrixMusic);
  InitUI();
  _gameStateMachine.Enter<LobbyState>();
}

void LoadLobbyState::InitUI() {
  _gameFactory->CreateLobbyCharacter();
  _uiFactory->CreateUIRoot();
  _uiFactory->CreateLobby();
}

void LoadLobbyState::TryDestroyAudioHolder() {
  // The holder survives scene loads, so coming back from a level finds the previous one.
  vx::World& world = vx::Engine::Current().GetWorld();
  if (vx::SceneObject* holder = world.FindWithTag(Constants::Tags::AudioHolder)) world.Destroy(*holder);
}

} // namespace voltrix
