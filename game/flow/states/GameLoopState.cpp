/*
 * Runs one stretch of play between a built level and the moment a window leaves it. Enter ties the
 * hero's fall and death events to the road and to this state, then starts the drain and the road
 * and saves. A death comes back through OnDied, which saves again and schedules the continue
 * window. Hero and generator are fetched from the game-loop service, so both must be registered
 * there before Enter.
 */
#include "game/flow/states/GameLoopState.h"

#include "game/flow/ITimedTaskRunner.h"
#include "game/hero/HeroAnimator.h"
#include "game/hero/HeroDeath.h"
#include "game/hero/HeroEnergy.h"
#include "game/hero/HeroView.h"
#include "game/road/RoadGenerator.h"
#include "game/services/gameloop/IGameLoopService.h"
#include "game/services/saveload/ISaveLoadService.h"
#include "game/ui/services/IWindowService.h"

namespace voltrix {

void GameLoopState::Enter(HeroView*) {
  HeroView& hero = *_gameLoopService->HeroView();
  RoadGenerator& generator = *_gameLoopService->RoadGenerator();
  hero.Animator().Falled.Subscribe(&generator, &RoadGenerator::StopMove);
  hero.Death().Died.Subscribe(this, &GameLoopState::OnDied);
  hero.Energy().StartReducing();
  generator.StartMove();
  _saveLoadService->SaveProgress();
}

void GameLoopState::Exit() {
  _timedTaskRunner.StopTimedTask(_openContinueWindow);
  // The level is still in place when a window leaves this state: the scene goes with the next load.
  HeroView* hero = _gameLoopService->HeroView().Get();
  RoadGenerator* generator = _gameLoopService->RoadGenerator().Get();
  // Both events live on the hero, so without one there is nothing to unsubscribe from.
  if (hero == nullptr) return;
  if (generator != nullptr) hero->Animator().Falled.Unsubscribe(generator, &RoadGenerator::StopMove);
  hero->Death().Died.Unsubscribe(this, &GameLoopState::OnDied);
}

void GameLoopState::OnDied() {
  UpdateWorldData();
  OpenContinueWindowWithDelay();
  _gameLoopService->HeroView()->Energy().StopReducing();
}

void GameLoopState::UpdateWorldData() { _saveLoadService->SaveProgress(); }

void GameLoopState::OpenContinueWindowWithDelay() {
  _timedTaskRunner.StopTimedTask(_openContinueWindow);
  _openContinueWindow = _timedTaskRunner.StartTimedTask(OpenContinueWindow());
}

vx::TimedTask GameLoopState::OpenContinueWindow() {
  co_await vx::WaitSeconds(DelayAfterOpenContinueWindow);
  // The wait is over, so the handle is cleared before the window opens and a later Exit has no
  // pending opening to stop.
  _openContinueWindow = {};
  _windowService->Open(WindowId::Continue);
}

} // namespace voltrix
