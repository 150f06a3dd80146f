// A frame of the whole game during a run: the real level (hero, road, HUD, UI root, audio holder) booted as
// the game boots it, with the hero kept alive so the run goes on, run straight on (/0) or steered by the
// autoplay bot (/1). The promise checked besides the time: once the level is warm, a frame allocates
// nothing, pickups, trap contacts and the bot's steering included. AutoplayBot times the bot's own move.

#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"
#include "support/BenchFailures.h"
#include "support/RunningLevel.h"

namespace voltrix::bench {
namespace {

void RunFrame(benchmark::State& state) {
  RunningLevel level(40.0f, state.range(0) != 0 ? Steering::Bot : Steering::None);
  const vx::test::CountAllocations count;
  for (auto _ : state)
    level.Frame();
  const std::size_t allocations = count.Count();
  state.counters["allocations"] = static_cast<double>(allocations);
  if (allocations != 0) Fail(state, "a frame of the running level allocated");
}
// 30 s of play with pickups, traps and a difficulty rise.
BENCHMARK(RunFrame)->Arg(0)->Arg(1)->Iterations(1800)->Unit(benchmark::kMicrosecond);

void AutoplayBot(benchmark::State& state) {
  RunningLevel level(40.0f, Steering::Bot);
  for (auto _ : state) {
    level.Steer();
    state.PauseTiming();
    level.Advance();
    state.ResumeTiming();
  }
}
BENCHMARK(AutoplayBot)->Iterations(1800)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace voltrix::bench
