#pragma once

#include "game/flow/states/IState.h"

namespace voltrix {

class IWindowService;
class ISaveLoadService;
class IGameLoopService;
class ITimedTaskRunner;
class HeroView;

// The run: energy drains, the road moves; a death saves and opens the continue window a moment later.
class GameLoopState final : public IPayloadedState<HeroView*> {
public:
  static constexpr const char* TypeName = "GameLoopState";
  static constexpr float DelayAfterOpenContinueWindow = 1.2f; // seconds of scaled time after a death

  GameLoopState(IWindowService* windowService, ISaveLoadService* saveLoadService, IGameLoopService* gameLoopService,
                ITimedTaskRunner& timedTaskRunner)
      : _windowService(windowService), _saveLoadService(saveLoadService), _gameLoopService(gameLoopService),
        _timedTaskRunner(timedTaskRunner) {}

  void Enter(HeroView* hero) override;
  void Exit() override;

private:
  [[maybe_unused]] IWindowService* _windowService;
  ISaveLoadService* _saveLoadService;
  [[maybe_unused]] IGameLoopService* _gameLoopService;
  [[maybe_unused]] ITimedTaskRunner& _timedTaskRunner;
};

} // namespace voltrix
