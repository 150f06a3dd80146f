#pragma once

#include "game/flow/states/IState.h"

namespace voltrix {

class GameStateMachine;
class SceneLoader;
class AllServices;
class IStaticDataService;
class ITimedTaskRunner;

// The first state: building it registers every service; entering it makes sure "00_Initial" is loaded.
class BootstrapState final : public IState {
public:
  static constexpr const char* TypeName = "BootstrapState";

  BootstrapState(GameStateMachine& gameStateMachine, SceneLoader& sceneLoader, AllServices& services,
                 ITimedTaskRunner& timedTaskRunner);

  void Enter() override;
  void Exit() override {}

private:
  void RegisterServices();
  void RegisterStaticDataService();
  void RegisterAdsService();
  static void CheckUiTexts(const IStaticDataService& staticData);
  void EnterLoadLobby();

  GameStateMachine& _gameStateMachine;
  SceneLoader& _sceneLoader;
  AllServices& _services;
  ITimedTaskRunner& _timedTaskRunner; // the persistent bootstrapper, for the ads service's retries
};

} // namespace voltrix
