// What each level of the campaign costs a frame, played by the bot: without drawing over the whole level, and
// drawn at the phone's size with shadows off over the first seconds of its battle.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "bench/PlayedGame.h"
#include "content/levels/LevelFile.h"

namespace {

constexpr int kWholeLevel = 1'000'000;
constexpr int kDrawnBattleFrames = 600;  // ten seconds of the battle
constexpr int kPhoneWidth = 432;
constexpr int kPhoneHeight = 960;

// What there is to move in a level, to tell which is the heaviest.
void CountCast(benchmark::State& state, const LevelDescription& level) {
  int enemies = 0;
  int riders = 0;
  for (const FightDescription& fight : level.fights) {
    enemies += static_cast<int>(fight.enemies.size());
    riders += static_cast<int>(std::ranges::count(fight.enemies, EnemyKind::Rider, &EnemyDescription::kind));
    if (fight.wave) {
      enemies += fight.wave->count;
      if (fight.wave->kind == EnemyKind::Rider) riders += fight.wave->count;
    }
  }
  state.counters["enemies"] = enemies;
  state.counters["riders"] = riders;
  state.counters["props"] = static_cast<double>(level.props.size());
}

void Report(benchmark::State& state, const PlayedGame& game) {
  const std::vector<float>& frames = game.battleMs;
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["other"] = static_cast<double>(game.otherMs.size());
  state.counters["won"] = game.bot.Wins();
  state.counters["p50_ms"] = Percentile(frames, 0.5f);
  state.counters["p99_ms"] = Percentile(frames, 0.99f);
  state.counters["cpu_p50_ms"] = Percentile(game.battleCpuMs, 0.5f);
  state.counters["cpu_p99_ms"] = Percentile(game.battleCpuMs, 0.99f);
  state.counters["max_ms"] = frames.empty() ? 0 : *std::ranges::max_element(frames);
  const double seconds = std::accumulate(frames.begin(), frames.end(), 0.0) / 1000;
  state.counters["fps"] = seconds > 0 ? static_cast<double>(frames.size()) / seconds : 0;
  state.SetIterationTime(seconds / std::max<double>(static_cast<double>(frames.size()), 1));
}

// A ride is played as the campaign's level `number` is, in place of it.
void PlayLevel(benchmark::State& state, const std::string& name, int number, bool drawn) {
  const LevelDescription& level = LevelNamed(name);
  const std::string scene = name.starts_with("Level") ? "" : name;
  for (auto _ : state) {
    PlayedGame game{{.level = number, .scene = scene}};
    if (drawn) game.DrawAt(kPhoneWidth, kPhoneHeight);
    if (!game.PlayLevel(drawn ? kDrawnBattleFrames : kWholeLevel)) state.SkipWithError("the bot got stuck");
    Report(state, game);
  }
  CountCast(state, level);
  state.SetLabel(level.name);
}

void Register(const std::string& name, bool drawn, const std::function<void(benchmark::State&)>& run) {
  benchmark::RegisterBenchmark(((drawn ? "Drawn" : "") + name).c_str(), run)
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

// One benchmark for each level and each ride, of a single run: a run is a whole level, and its frames are
// the samples. The rides are named by their scenes, "LevelFrame/Horse01" and on.
const bool registered = [] {
  const std::vector<std::string> levels = LevelNames("Level");
  std::vector<std::string> rides = LevelNames("Horse");
  std::ranges::copy(LevelNames("Train"), std::back_inserter(rides));
  for (const bool drawn : {false, true}) {
    for (int number = 1; number <= static_cast<int>(levels.size()); ++number) {
      Register("LevelFrame/" + std::to_string(number), drawn,
               [name = levels[number - 1], number, drawn](benchmark::State& state) {
                 PlayLevel(state, name, number, drawn);
               });
    }
    for (const std::string& ride : rides) {
      Register("LevelFrame/" + ride, drawn,
               [ride, drawn](benchmark::State& state) { PlayLevel(state, ride, 2, drawn); });
    }
  }
  return true;
}();

}  // namespace
