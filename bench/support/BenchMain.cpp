#include <benchmark/benchmark.h>

#include <string_view>

#include "support/BenchFailures.h"
#include "table/BenchTable.h"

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

// `--table [--quick]` prints the benchmark table (bench/run); anything else runs the Google Benchmark cases.
int main(int argc, char** argv) {
  if (argc >= 2 && std::string_view(argv[1]) == "--table")
    return voltrix::bench::RunTable(argc >= 3 && std::string_view(argv[2]) == "--quick");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return voltrix::bench::FailureCount() == 0 ? 0 : 1;
}
