#include <benchmark/benchmark.h>

#include <string_view>

#include "support/BenchFailures.h"
#include "table/BenchTable.h"
#include "table/WindowFrames.h"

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

// `--table [--quick]` prints the benchmark table (bench/run); `--window-frames [--quick]` is the table's child
// that measures the window; anything else runs the Google Benchmark cases.
int main(int argc, char** argv) {
  const bool quick = argc >= 3 && std::string_view(argv[2]) == "--quick";
  if (argc >= 2 && std::string_view(argv[1]) == "--table") return voltrix::bench::RunTable(quick);
  if (argc >= 2 && std::string_view(argv[1]) == "--window-frames") return voltrix::bench::MeasureWindowFrames(quick);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return voltrix::bench::FailureCount() == 0 ? 0 : 1;
}
