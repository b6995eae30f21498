// What the scene runtime itself costs.
#include <benchmark/benchmark.h>

#include <optional>

#include "bench/AllocationCounter.h"
#include "platform/scene/Event.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace {

constexpr float kFrame = 1.f / 60;

// One small move a frame, so that the time measured is mostly the runtime's own.
class Drifter : public Component {
  void OnFrame() override { Object().MoveBy(kForward * Time::Delta()); }
};

// Keeps a routine, an invocation and an event busy.
class Ticker : public Component {
  // The routine and the repeating invocation both raise the same event, whose one handler counts
  // the ticks.
  void OnStart() override {
    _ticked.Add(*this, [this] { ++_ticks; });
    StartRoutine(TickForever());
    InvokeRepeating("Tick", 0, kFrame, [this] { _ticked(); });
  }

  Routine TickForever() {
    // The wait comes before the first raise, so the routine first ticks a frame after it starts.
    for (;; _ticked()) co_await NextFrame{};
  }

  Event<> _ticked;
  int _ticks = 0;
};

template <class T>
void Populate(int count) {
  for (int i = 0; i < count; ++i) CreateObject("Object").Add<T>();
}

void FrameOf10000Movers(benchmark::State& state) {
  Runtime runtime{1};
  Populate<Drifter>(10'000);
  for (auto _ : state) runtime.RunFrame(kFrame);
}
BENCHMARK(FrameOf10000Movers)->Unit(benchmark::kMillisecond);

void MakeObjectWithOneComponent(benchmark::State& state) {
  constexpr int kBatch = 1000;
  std::optional<Runtime> runtime;
  // A batch counts as 1000 iterations, so the time reported is for one object.
  while (state.KeepRunningBatch(kBatch)) {
    state.PauseTiming();
    // Destroys the previous runtime with its thousand objects, untimed, so that objects do not
    // pile up from batch to batch.
    runtime.emplace(1);
    state.ResumeTiming();
    Populate<Drifter>(kBatch);
  }
}
BENCHMARK(MakeObjectWithOneComponent);

void AllocationsInAQuietFrame(benchmark::State& state) {
  Runtime runtime{1};
  Populate<Drifter>(100);
  Populate<Ticker>(100);
  // One frame goes by uncounted, so that what the components set up when they start is not taken
  // for a cost of every frame.
  runtime.RunFrame(kFrame);
  const uint64_t before = AllocationCount();
  for (auto _ : state) runtime.RunFrame(kFrame);
  const uint64_t allocations = AllocationCount() - before;
  // A total over all the measured frames: one allocation a frame over 1000 frames reads 1000.
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(AllocationsInAQuietFrame);

}  // namespace
