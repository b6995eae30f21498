// The game in a window of its own, as the player starts it: the time from launch to the home screen, and how
// the host paces its frames at the two rates of the settings.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>

#include "bench/OnceEachWay.h"
#include "content/Game.h"
#include "platform/host/Host.h"
#include "platform/host/Window.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Service.h"
#include "platform/services/RemoteSettings.h"
#include "platform/storage/AssetFiles.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Preferences.h"
#include "tools/bot/Sight.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kFastFramesKey[] = "FPS";  // the settings panel's switch
constexpr char kHomeScreen[] = "HomeScreen";
constexpr double kPatienceSeconds = 20;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Of the whole process, the rasteriser's threads included, or of the calling thread alone.
double CpuSeconds(clockid_t clock) {
  timespec spent{};
  clock_gettime(clock, &spent);
  return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
}

bool AtHome() { return Sight::ScreenName() == kHomeScreen; }

// The pieces of the game's own start, in its order.
struct WindowedGame {
  WindowedGame(std::shared_ptr<PreferenceStore> store, int width, int height)
      : window("Dustvane Cowboy", width, height, Window::Kind::Offscreen), runtime(1), host(window, runtime) {
    RemoteSettings::FetchFromFile(AssetPath("remote-settings.json"));
    LaunchGame(std::move(store));
  }
  ~WindowedGame() { runtime.Quit(); }

  Window window;
  Runtime runtime;
  Host host;
};

// From a fresh save on disk until the home screen has been drawn and takes presses; on the way, the moment
// at which the level's scene behind it has been loaded.
void LaunchToHome(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "dustvane-launch-bench";
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const Clock::time_point start = Clock::now();
    WindowedGame game{std::make_shared<PreferenceStore>(folder.string()), 432, 960};
    double sceneSeconds = 0;
    Service<Scenes>().Loaded.Add(game.host, [&] { sceneSeconds = SecondsSince(start); });
    Clock::time_point lastFrame = start;
    int frames = 0;
    while (!AtHome() && SecondsSince(start) < kPatienceSeconds) {
      const Clock::time_point now = Clock::now();
      game.runtime.RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
      ++frames;
    }
    if (!AtHome()) state.SkipWithError("the home screen never came");
    state.SetIterationTime(SecondsSince(start));
    state.counters["frames"] = frames;
    state.counters["scene_loaded_ms"] = sceneSeconds * 1000;
  }
  std::filesystem::remove_all(folder);
}
// One launch: a player launches once in a process, and a second launch in the same process would find the
// rasteriser's threads and caches of the first. Run it in a fresh process each time.
BENCHMARK(LaunchToHome)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The host's own loop on the home screen, ended from inside by a quit as the window's close button sends.
// The window is small enough for the software rasteriser to draw faster than either rate, so that any time
// left over is either slept or spun away. A loop that spins uses a whole core; one that sleeps, only what its
// frames cost. The loop's own thread is told apart from the rasteriser's threads, which it waits for.
void PacedHomeScreen(benchmark::State& state) {
  constexpr double kSettleSeconds = 2;
  constexpr double kMeasuredSeconds = 5;
  for (auto _ : state) {
    WindowedGame game{std::make_shared<PreferenceStore>(), 108, 240};
    Preferences::SetInt(kFastFramesKey, static_cast<int>(state.range(0)));

    const Clock::time_point start = Clock::now();
    std::optional<Clock::time_point> measuring;
    double processAtStart = 0;
    double loopAtStart = 0;
    int frames = 0;
    bool done = false;
    RunEveryFrame(Phase::Commit, game.host, [&] {
      if (done) return;
      if (!measuring) {
        if (SecondsSince(start) < kSettleSeconds || !AtHome()) return;
        measuring = Clock::now();
        processAtStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        loopAtStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        return;
      }
      ++frames;
      if (SecondsSince(*measuring) < kMeasuredSeconds) return;
      const double wall = SecondsSince(*measuring);
      state.SetIterationTime(wall / frames);
      state.counters["fps"] = frames / wall;
      state.counters["process_cpu_share"] = (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processAtStart) / wall;
      state.counters["loop_cpu_share"] = (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - loopAtStart) / wall;
      done = true;
      SDL_Event quit{.type = SDL_QUIT};
      SDL_PushEvent(&quit);
    });
    game.host.Run();
    if (!measuring) state.SkipWithError("the home screen never came");
  }
}
BENCHMARK(PacedHomeScreen)->ArgName("fast_frames")->Apply(OnceEachWay);

}  // namespace
