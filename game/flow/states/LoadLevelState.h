#pragma once

#include <string>

#include "game/flow/states/IState.h"

namespace vx {
class SceneObject;
}

namespace voltrix {

class GameStateMachine;
class SceneLoader;
class IGameFactory;
class IUIFactory;
class ISoundService;
class IPersistentProgressService;
class IGameLoopService;
class HeroView;
class IBoardService;

// Loads the level scene (always anew) and builds the level around the hero, then starts the run.
class LoadLevelState final : public IPayloadedState<std::string> {
public:
  static constexpr const char* TypeName = "LoadLevelState";

  LoadLevelState(GameStateMachine& stateMachine, SceneLoader& sceneLoader, IGameFactory* gameFactory,
                 IUIFactory* uiFactory, ISoundService* soundService, IPersistentProgressService* progressService,
                 IGameLoopService* gameLoopService, IBoardService* boardService)
      : _stateMachine(stateMachine), _sceneLoader(sceneLoader), _gameFactory(gameFactory), _uiFactory(uiFactory),
        _soundService(soundService), _progressService(progressService), _gameLoopService(gameLoopService),
        _boardService(boardService) {}

  void Enter(std::string sceneName) override;
  void Exit() override {}

private:
  void OnLoaded();
  void InitUIRoot();
  void InitGameWorld();
  void InformProgressReaders();
  // The level scene's object with `tag`; a scene without one is a content error naming the scene.
  vx::SceneObject& Tagged(const char* tag) const;

  GameStateMachine& _stateMachine;
  SceneLoader& _sceneLoader;
  IGameFactory* _gameFactory;
  IUIFactory* _uiFactory;
  ISoundService* _soundService;
  IPersistentProgressService* _progressService;
  IGameLoopService* _gameLoopService;
  IBoardService* _boardService;
  std::string _sceneName;
  HeroView* _hero = nullptr; // the hero built by the last level load
};

} // namespace voltrix
