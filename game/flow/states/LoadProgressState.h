#pragma once

#include <memory>

#include "game/flow/states/IState.h"

namespace voltrix {

class GameStateMachine;
class IPersistentProgressService;
class ISaveLoadService;
struct PlayerProgress;

// Puts the progress in place once per process: the stored record, or a new one, with the settings flags
// of the stored "Settings" record when there is one.
class LoadProgressState final : public IState {
public:
  static constexpr const char* TypeName = "LoadProgressState";

  LoadProgressState(GameStateMachine& gameStateMachine, IPersistentProgressService* progressService,
                    ISaveLoadService* saveLoadService)
      : _gameStateMachine(gameStateMachine), _progressService(progressService), _saveLoadService(saveLoadService) {}

  void Enter() override;
  void Exit() override {}

  // A record as its constructor makes it, with the starting energy figures.
  static std::shared_ptr<PlayerProgress> NewProgress();

private:
  void LoadProgressOrInitNew();
  void TakeNewestSettings(PlayerProgress& progress);

  GameStateMachine& _gameStateMachine;
  IPersistentProgressService* _progressService;
  ISaveLoadService* _saveLoadService;
};

} // namespace voltrix
