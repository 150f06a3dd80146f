// A frame of the whole game during a run: the real level (hero, road, HUD, UI root, audio holder) booted as
// the game boots it, with the hero kept alive so the run goes on. The promise checked besides the time:
// once the level is warm, a frame allocates nothing, pickups and trap contacts included.

#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"
#include "support/BenchFailures.h"
#include "support/RunningLevel.h"

namespace voltrix::bench {
namespace {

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
