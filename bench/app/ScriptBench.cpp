// A headless run's script, frame by frame: a 10 MB script of timed presses, moves and releases spread over
// 250 simulated seconds, looked up once per 1/60 s frame. The cost should follow the actions that are due,
// not the length of the script.

#include <benchmark/benchmark.h>

#include <string>

#include "app/headless/Script.h"

namespace voltrix::bench {
namespace {

constexpr double kFrame = 1.0 / 60.0; // seconds
constexpr double kRunSeconds = 250.0;

class CountingTarget final : public app::ScriptTarget {
public:
  void Press(float, float) override { ++actions; }
  void Move(float, float) override { ++actions; }
  void Release() override { ++actions; }
  void Quit() override { ++actions; }
  long actions = 0;
};

std::string TenMegabyteScript() {
  std::string text;
  for (int i = 0; text.size() < 10'000'000; ++i) {
    const std::string at = "at " + std::to_string(kRunSeconds * (i % 1000) / 1000.0 + i * 1e-7) + " ";
    text += at + "press 540 960\n" + at + "move 600 900\n" + at + "release\n";
  }
  return text;
}

void BM_ScriptRun250Seconds(benchmark::State& state) {
  const std::string text = TenMegabyteScript();
  for (auto _ : state) {
    state.PauseTiming();
    app::Script script = app::Script::Parse(text, "bench.script");
    CountingTarget target;
    state.ResumeTiming();
    for (double now = 0.0; now < kRunSeconds; now += kFrame)
      script.RunDue(now, target);
    benchmark::DoNotOptimize(target.actions);
  }
  state.counters["actions"] = static_cast<double>(app::Script::Parse(text, "bench.script").ActionCount());
}
BENCHMARK(BM_ScriptRun250Seconds)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace voltrix::bench
