#include <benchmark/benchmark.h>

#include <cstdio>
#include <glm/glm.hpp>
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

// `--table [--quick]` prints the benchmark table (bench/run); `--window-frames [--size WxH] [--scene-scale S]
// [--quick]` is the table's child that measures the window; anything else runs the Google Benchmark cases.
int main(int argc, char** argv) {
  bool quick = false;
  glm::ivec2 size{540, 960};
  float sceneScale = 1.0f;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg == "--quick") quick = true;
    if (arg == "--size" && i + 1 < argc && std::sscanf(argv[i + 1], "%dx%d", &size.x, &size.y) != 2) {
      std::fprintf(stderr, "voltrix_bench: --size wants WxH, not %s\n", argv[i + 1]);
      return 2;
    }
    if (arg == "--scene-scale" && i + 1 < argc && std::sscanf(argv[i + 1], "%f", &sceneScale) != 1) {
      std::fprintf(stderr, "voltrix_bench: --scene-scale wants a share of the pixels, not %s\n", argv[i + 1]);
      return 2;
    }
  }
  if (argc >= 2 && std::string_view(argv[1]) == "--table") return voltrix::bench::RunTable(quick);
  if (argc >= 2 && std::string_view(argv[1]) == "--window-frames")
    return voltrix::bench::MeasureWindowFrames(quick, size, sceneScale);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return voltrix::bench::FailureCount() == 0 ? 0 : 1;
}
