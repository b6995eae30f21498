// What the game holds in memory without drawing, after 40 levels and after 100, played by the bot in one run.
// Run it alone, so that nothing before it has grown the process: --benchmark_filter=ResidentAfterLevels
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include "bench/PlayedGame.h"

namespace {

constexpr int kEarly = 40;
constexpr int kLate = 100;

// What the allocator has handed out and not had back, which its holes and spare pages do not swell.
double HeapInUseMegabytes() { return static_cast<double>(mallinfo2().uordblks) / (1 << 20); }

void ResidentAfterLevels(benchmark::State& state) {
  for (auto _ : state) {
    PlayedGame game{{.level = 1}};
    if (!game.PlayUntil([&] { return game.bot.Wins() >= kEarly; })) state.SkipWithError("the bot got stuck");
    const double early = ResidentMegabytes();
    const double earlyAllocated = ResidentMegabytes("RssAnon");
    const double earlyInUse = HeapInUseMegabytes();
    if (!game.PlayUntil([&] { return game.bot.Wins() >= kLate; })) state.SkipWithError("the bot got stuck");
    const double late = ResidentMegabytes();
    const double lateAllocated = ResidentMegabytes("RssAnon");
    const double lateInUse = HeapInUseMegabytes();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["after_40_mb"] = early;
    state.counters["after_100_mb"] = late;
    state.counters["growth_percent"] = (late - early) / early * 100;
    state.counters["allocated_after_40_mb"] = earlyAllocated;
    state.counters["allocated_after_100_mb"] = lateAllocated;
    state.counters["allocated_growth_percent"] = (lateAllocated - earlyAllocated) / earlyAllocated * 100;
    state.counters["heap_in_use_after_40_mb"] = earlyInUse;
    state.counters["heap_in_use_after_100_mb"] = lateInUse;
    state.counters["peak_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;  // given in kB
    state.counters["fails"] = game.bot.Fails();
  }
}
BENCHMARK(ResidentAfterLevels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
