#pragma once

#include <benchmark/benchmark.h>

// One run with a switch off and one with it on, each keeping its own time in milliseconds:
// BENCHMARK(Name)->ArgName("drawn")->Apply(OnceEachWay)
inline void OnceEachWay(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}
