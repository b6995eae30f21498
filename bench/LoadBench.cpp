// What it costs to switch to each scene of the build from the home screen, without drawing and with its
// first picture at the phone's size.
#include <benchmark/benchmark.h>

#include "bench/OnceEachWay.h"
#include "bench/PlayedGame.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Service.h"
#include "tools/bot/Sight.h"

namespace {

constexpr int kSettleFrames = 60;

void LoadEveryScene(benchmark::State& state) {
  const bool drawn = state.range(0);
  for (auto _ : state) {
    PlayedGame game{{.level = 1}};
    if (drawn) game.DrawAt(432, 960);
    if (!game.PlayUntil([] { return Sight::ScreenName() == "HomeScreen"; }))
      state.SkipWithError("no home screen");
    // The loads on the way to the home screen are left out of the results, which start from this
    // index.
    const size_t loadsBefore = game.loadMs.size();
    Scenes& scenes = Service<Scenes>();
    for (int index = 0; index < scenes.Count(); ++index) {
      const size_t loads = game.loadMs.size();
      // Load only asks for the switch, so frames run until one more load time has been recorded.
      scenes.Load(index);
      while (game.loadMs.size() == loads) game.RunFrame();
      for (int i = 0; i < kSettleFrames; ++i) game.RunFrame();
    }
    float slowest = 0;
    std::string slowestName;
    for (size_t i = loadsBefore; i < game.loadMs.size(); ++i) {
      // One index serves all three lists because DrawAt came before the first frame, so each load
      // has its picture. A load of 300 ms with a picture of 200 ms counts as 500.
      const float ms = game.loadMs[i] + (drawn ? game.firstPictureMs[i] : 0);
      if (ms > slowest) std::tie(slowest, slowestName) = std::pair{ms, game.loadedScenes[i]};
    }
    // These are the load times alone, so p50_ms leaves out the first picture even when drawing,
    // while max_ms includes it.
    const std::vector<float> loads{game.loadMs.begin() + static_cast<long>(loadsBefore), game.loadMs.end()};
    state.counters["scenes"] = static_cast<double>(loads.size());
    state.counters["p50_ms"] = Percentile(loads, 0.5f);
    state.counters["max_ms"] = slowest;
    state.SetIterationTime(slowest / 1000);
    state.SetLabel("slowest: " + slowestName);
  }
}
BENCHMARK(LoadEveryScene)->ArgName("drawn")->Apply(OnceEachWay);

}  // namespace
