#include <benchmark/benchmark.h>

#include "support/BenchFailures.h"

namespace voltrix::bench {

namespace {
int g_failures = 0; // Fail is the only writer
}

void Fail(benchmark::State& state, const char* message) {
  ++g_failures;
  state.SkipWithError(message);
}

int FailureCount() { return g_failures; }

} // namespace voltrix::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return voltrix::bench::FailureCount() == 0 ? 0 : 1;
}
