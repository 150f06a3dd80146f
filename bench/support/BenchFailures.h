#pragma once
// Broken promises found by benchmarks (not slowness): the benchmark is marked failed and the executable
// exits with 1.

#include <benchmark/benchmark.h>

namespace voltrix::bench {

void Fail(benchmark::State& state, const char* message);
int FailureCount();

} // namespace voltrix::bench
