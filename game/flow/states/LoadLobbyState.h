/*
 * Declares the state that leads from a scene name to the idle lobby: Enter raises the curtain and
 * starts the load, the private steps run from the loader's callback, and Exit lowers the curtain
 * again.
 */
#pragma once

#include <string>

#include "game/flow/states/IState.h"

namespace voltrix {

class GameStateMachine;
class SceneLoader;
class IGameFactory;
class IUIFactory;
class LoadingCurtain;
class ISoundService;

// Loads the lobby behind the curtain and builds it: audio holder and music, lobby robot, UI root, lobby window.
class LoadLobbyState final : public IPayloadedState<std::string> {
public:
  static constexpr const char* TypeName = "LoadLobbyState";

  LoadLobbyState(GameStateMachine& gameStateMachine, SceneLoader& sceneLoader, IGameFactory* gameFactory,
                 IUIFactory* uiFactory, LoadingCurtain& loadingCurtain, ISoundService* soundService)
      : _gameStateMachine(gameStateMachine), _sceneLoader(sceneLoader), _gameFactory(gameFactory),
        _uiFactory(uiFactory), _loadingCurtain(loadingCurtain), _soundService(soundService) {}

  void Enter(std::string sceneName) override;
  void Exit() override;

private:
  void OnLoaded();
  void InitUI();
  // Does nothing when the world has no object with the holder's tag.
  void TryDestroyAudioHolder();

  GameStateMachine& _gameStateMachine;
  SceneLoader& _sceneLoader;
  // The pointers here are used without a null check, so the constructor must be given real
  // services.
  IGameFactory* _gameFactory;
  IUIFactory* _uiFactory;
  LoadingCurtain& _loadingCurtain;
  ISoundService* _soundService;
};

} // namespace voltrix
