/*
 * Boots the game on in-memory settings, enters the level directly through the state machine and
 * steps it in fixed 1/60 s frames. A frame is the bot's move, if there is a bot, then the
 * engine's. Warm-up plays the same frames as the benchmarks, and both add to the played time.
 */
#include "support/RunningLevel.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/common/ParameterFloat.h"
#include "game/flow/GameBootstrapper.h"
#include "game/flow/GameStateMachine.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/hero/HeroEnergy.h"
#include "game/hero/HeroView.h"
#include "game/services/AllServices.h"
#include "game/services/gameloop/IGameLoopService.h"
#include "support/SteeringBot.h"

namespace voltrix::bench {

RunningLevel::RunningLevel(float warmUpSeconds, Steering steering) {
  vx::Log::SetStderrEnabled(false);
  vx::SettingsStore::Install(std::make_unique<vx::MemorySettingsStore>());
  _engine = std::make_unique<vx::Engine>();
  _engine->GetScenes().LoadNow("00_Initial");
  _engine->Frame(kFrame);
  GameStateMachine& machine = *_engine->GetWorld().FindComponent<GameBootstrapper>()->GetGame()->StateMachine;
  machine.Enter<LoadLevelState, std::string>("02_Main");
  _engine->Frame(kFrame);
  _hero = AllServices::Container().Single<IGameLoopService>()->HeroView().Get();
  // Made before the warm-up, so those frames are steered too.
  if (steering == Steering::Bot) _bot = std::make_unique<SteeringBot>(*_engine);
  // Every timed task has had a frame of its size and every child list its capacity by the end of it.
  while (_played < static_cast<double>(warmUpSeconds))
    Frame();
}

RunningLevel::~RunningLevel() {
  // The bot holds a reference to the engine, so it goes first.
  _bot.reset();
  _engine.reset();
  AllServices::Container().Clear();
  vx::Log::SetStderrEnabled(true);
}

void RunningLevel::Steer() {
  if (_bot) _bot->Steer();
}

void RunningLevel::Advance() {
  // Set again before each engine frame, so what one frame drains never adds up over a run.
  if (_hero != nullptr) _hero->Energy().EnergyParameter().Set(150.0f); // the run goes on
  _engine->Frame(kFrame);
  if (_bot) _bot->FrameDone(kFrame);
  _played += static_cast<double>(kFrame);
}

} // namespace voltrix::bench
