/*
 * Carries a replay through the unrecorded frames before its level. The constructor registers a
 * board service whose RunStarted seeds the engine and raises a flag shared with the playback.
 * BeforeLeadFrame polls the world each frame, asks for the level once the lobby is clear, and
 * counts frames against a limit; Begun reads the flag.
 */
#include "app/replay/LevelStart.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "game/board/NoBoardService.h"
#include "game/flow/Game.h"
#include "game/flow/GameBootstrapper.h"
#include "game/flow/GameStateMachine.h"
#include "game/flow/LoadingCurtain.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/flow/states/LobbyState.h"
#include "game/services/AllServices.h"

namespace voltrix::app {

namespace {

// The board slot while a level-start replay plays: nothing is sent, and the level's load begins the run.
class LevelStartHook final : public IBoardService {
public:
  LevelStartHook(vx::Engine& engine, std::uint32_t seed, std::shared_ptr<bool> begun)
      : _engine(engine), _seed(seed), _begun(std::move(begun)) {}

  void RunStarted() override {
    // The engine is reset before the flag goes up, so whoever sees the flag finds the seed already
    // in place.
    BeginLevelRun(_engine, _seed);
    *_begun = true;
  }
  void RunFinished(std::int32_t) override {}
  void RefreshStanding() override {}
  const BoardStanding& Standing() const override { return _standing; }
  std::string PlayerName() const override { return {}; }
  bool SetPlayerName(const std::string&) override { return false; }

private:
  vx::Engine& _engine; // outlives the container's services
  std::uint32_t _seed;
  std::shared_ptr<bool> _begun;
  BoardStanding _standing;
};

} // namespace

void BeginLevelRun(vx::Engine& engine, std::uint32_t seed) {
  vx::Random::Seed(seed);
  engine.GetClock().RestartPhysicsPhase();
}

LevelStartPlayback::LevelStartPlayback(vx::Engine& engine, std::uint32_t seed)
    : _engine(engine), _state(std::make_shared<State>()) {
  // Points at the flag but shares ownership of the whole State, so the hook can still write it
  // after the playback is gone.
  std::shared_ptr<bool> begun(_state, &_state->begun);
  AllServices::Container().RegisterSingle<IBoardService>(std::make_unique<LevelStartHook>(engine, seed, begun));
}

bool LevelStartPlayback::BeforeLeadFrame() {
  // Calls 1 to 3600 pass and the 3601st fails; frames spent waiting for the level after asking
  // count too.
  if (++_leadFrames > kMaxLeadFrames) return false;
  if (_levelAsked) return true;
  vx::World& world = _engine.GetWorld();
  const GameBootstrapper* bootstrapper = world.FindComponent<GameBootstrapper>();
  if (bootstrapper == nullptr || bootstrapper->GetGame() == nullptr) return true;
  GameStateMachine& machine = *bootstrapper->GetGame()->StateMachine;
  // A player reaches the play button once the lobby stands and its curtain is gone.
  if (machine.ActiveState() != &machine.GetState<LobbyState>()) return true;
  if (world.FindComponent<LoadingCurtain>() != nullptr) return true;
  // Set once and never cleared, so later frames don't enter the load state again.
  _levelAsked = true;
  machine.Enter<LoadLevelState, std::string>(kLevelStartScene);
  return true;
}

} // namespace voltrix::app
