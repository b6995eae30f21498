// What animated figures cost, drawing aside.
#include <benchmark/benchmark.h>

#include "content/figures/Figure.h"
#include "content/figures/FigureClips.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Solvers.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace {

// The worst case: each blends two clips and runs all three solvers.
void FrameOf15AnimatedFigures(benchmark::State& state) {
  Runtime runtime{1};
  // One graph serves all fifteen animators; the Speed that sets the mix is given to each animator
  // instead.
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddBlend(
      "Move", "Speed",
      {{0, FigureClip(Motion::Aim, Armament::Rifle)}, {1, FigureClip(Motion::Run, Armament::Rifle)}});
  SceneObject& target = CreateObject("Target");
  target.SetPosition({3, 2, 15});
  for (int i = 0; i < 15; ++i) {
    const Figure figure = BuildFigure(CreateObject("Bandit"), Look::RedBandit);
    figure.animator->SetGraph(graph);
    // 0.5 lies midway between the blend's two places, Aim at 0 and Run at 1, so neither clip
    // stands alone.
    figure.animator->SetFloat("Speed", 0.5f);
    const FigureSolvers solvers = AddSolvers(figure);
    solvers.aim->target = solvers.lookAt->target = target;
    solvers.aim->weight = solvers.lookAt->weight = 1;
    solvers.arm->SetEnabled(true);
  }
  // Only the frames are timed: the figures, their solvers and the target are all made before the
  // loop.
  for (auto _ : state) runtime.RunFrame(1.f / 60);
}
BENCHMARK(FrameOf15AnimatedFigures)->Unit(benchmark::kMicrosecond);

}  // namespace
