#pragma once

#include "engine/time/Handles.h"
#include "engine/time/TimedTask.h"
#include "game/flow/states/IState.h"

namespace voltrix {

class IWindowService;
class ISaveLoadService;
class IGameLoopService;
class ITimedTaskRunner;
class HeroView;
class RoadGenerator;

// The run: energy drains and the road moves; a death saves, stops the drain and opens the continue window
// a moment later; the end of the death fall stops the road.
class GameLoopState final : public IPayloadedState<HeroView*> {
public:
  static constexpr const char* TypeName = "GameLoopState";
  static constexpr float DelayAfterOpenContinueWindow = 1.2f; // seconds of scaled time after a death

  GameLoopState(IWindowService* windowService, ISaveLoadService* saveLoadService, IGameLoopService* gameLoopService,
                ITimedTaskRunner& timedTaskRunner)
      : _windowService(windowService), _saveLoadService(saveLoadService), _gameLoopService(gameLoopService),
        _timedTaskRunner(timedTaskRunner) {}

  // The hero is the one the game-loop service holds; the state works through the service.
  void Enter(HeroView* hero) override;
  void Exit() override;

private:
  void OnDied();
  void UpdateWorldData();
  void OpenContinueWindowWithDelay();
  vx::TimedTask OpenContinueWindow();

  IWindowService* _windowService;
  ISaveLoadService* _saveLoadService;
  IGameLoopService* _gameLoopService;
  ITimedTaskRunner& _timedTaskRunner; // the persistent bootstrapper
  // The pending opening of the continue window: it belongs to this run and is stopped when the run is left,
  // so a window of a finished run never opens over the lobby or a new run.
  vx::TaskHandle _openContinueWindow;
};

} // namespace voltrix
