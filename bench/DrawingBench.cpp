// What a frame of the street costs to run and draw offscreen, with ten animated figures in view.
#include <benchmark/benchmark.h>

#include "content/figures/Figure.h"
#include "content/figures/FigureClips.h"
#include "content/levels/LevelDescription.h"
#include "content/levels/LevelFile.h"
#include "content/levels/Scenery.h"
#include "content/models/Guns.h"
#include "platform/animation/Animator.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Painter.h"
#include "platform/scene/Find.h"
#include "platform/scene/Runtime.h"

namespace {

constexpr int kFigures = 10;
constexpr float kFrame = 1.f / 60;

void AddWalker(SceneObject& street, int index) {
  // NOLINTNEXTLINE(bugprone-integer-division): they stand in whole rows of five
  SceneObject& root = street.AddChild("Walker", {-1.1f + 0.9f * (index % 5), 0, 6.f + 2 * (index / 5)});
  root.SetEuler({0, 180, 0});
  const Figure figure = BuildFigure(root, kBanditLooks[index % kBanditLooks.size()]);
  figure.rightHandSocket->Add<MeshRenderer>(OutlawRevolver().mesh);
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Walk", FigureClip(Motion::Walk, Armament::Pistol));
  figure.animator->SetGraph(graph);
}

void BuildStreet(SceneObject& street) {
  BuildScenery(street, LevelNamed("Level02"));
  for (int i = 0; i < kFigures; ++i) AddWalker(street, i);
  street.AddChild("Camera", {0.7f, 2, -3}).Add<Camera>();
}

// The host stops multisampling by itself where that is too slow, so both ways are measured.
void StreetWithTenFigures(benchmark::State& state) {
  Runtime runtime{1};
  SetScreenSize(432, 960);
  BuildObject("Street", nullptr, BuildStreet);
  Painter& painter = OffscreenPainter();
  painter.mayMultisample = state.range(0);
  GetInScene<Light>().shadows = state.range(1) ? Shadows::Soft : Shadows::None;
  painter.Screenshot();  // merges the scenery and compiles the shaders

  for (auto _ : state) {
    runtime.RunFrame(kFrame);
    benchmark::DoNotOptimize(painter.Screenshot());  // reading the pixels waits for the drawing to end
  }
  state.counters["triangles"] = painter.Counts().triangles;
  state.counters["draw_calls"] = painter.Counts().drawCalls;
  state.counters["frames"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(StreetWithTenFigures)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"multisampled", "shadows"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
