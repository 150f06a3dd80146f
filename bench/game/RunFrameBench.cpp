// A frame of the whole game during a run: the real level (hero, road, HUD, UI root, audio holder) booted as
// the game boots it, with the hero kept alive so the run goes on. The promise checked besides the time:
// once the level is warm, a frame allocates nothing, pickups and trap contacts included.

#include <benchmark/benchmark.h>

#include <memory>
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
#include "support/AllocationCounter.h"
#include "support/BenchFailures.h"

namespace voltrix::bench {
namespace {

constexpr float kFrame = 1.0f / 60.0f; // seconds

class RunningLevel {
public:
  RunningLevel() {
    vx::Log::SetStderrEnabled(false);
    vx::SettingsStore::Install(std::make_unique<vx::MemorySettingsStore>());
    _engine = std::make_unique<vx::Engine>();
    _engine->GetScenes().LoadNow("00_Initial");
    Frame();
    GameStateMachine& machine = *_engine->GetWorld().FindComponent<GameBootstrapper>()->GetGame()->StateMachine;
    machine.Enter<LoadLevelState, std::string>("02_Main");
    Frame();
    _hero = AllServices::Container().Single<IGameLoopService>()->HeroView().Get();
    // Warm up for 40 s: every section copy laid, a boost taken, traps met, so every timed task has had a
    // frame of its size and every child list its capacity.
    for (int i = 0; i < 2400; ++i) Frame();
  }
  ~RunningLevel() {
    _engine.reset();
    AllServices::Container().Clear();
    vx::Log::SetStderrEnabled(true);
  }

  void Frame() {
    if (_hero != nullptr) _hero->Energy().EnergyParameter().Set(150.0f); // the run goes on
    _engine->Frame(kFrame);
  }

private:
  std::unique_ptr<vx::Engine> _engine;
  HeroView* _hero = nullptr;
};

void RunFrame(benchmark::State& state) {
  RunningLevel level;
  const vx::test::CountAllocations count;
  for (auto _ : state) level.Frame();
  const std::size_t allocations = count.Count();
  state.counters["allocations"] = static_cast<double>(allocations);
  if (allocations != 0) Fail(state, "a frame of the running level allocated");
}
// 30 s of play with pickups, traps and a difficulty rise.
BENCHMARK(RunFrame)->Iterations(1800)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace voltrix::bench
