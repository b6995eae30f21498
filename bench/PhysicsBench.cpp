// What colliders, ragdolls and the navigation mesh cost.
#include <benchmark/benchmark.h>

#include "content/figures/Figure.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float kFrame = 1.f / 60;
// Takes in the whole depth of the houses, the last of which ends at z = 89, and cuts the far wider
// ground down to the street.
const Bounds kStreet{{-20, -1, 0}, {20, 8, 90}};

// Houses down both sides, crates between them, and a trigger at every cover.
void BuildStreet() {
  SceneObject& street = CreateObject("Street");
  // The box is 2 high and centred 1 below the origin, which puts its top at y = 0, where
  // everything else stands.
  street.Add<BoxCollider>(Vec3{600, 2, 600}, -kUp);
  for (int i = 0; i < 20; ++i) {
    street.AddChild("House", {i % 2 ? 14 : -14, 3, 4.5f * i}).Add<BoxCollider>(Vec3{8, 6, 7});
  }
  for (int i = 0; i < 100; ++i) {
    // Stepping by 7 modulo 17 scatters the crates over x = -8 to 8: crate 3 gets 21 % 17 - 8 = -4,
    // at z = 2.7.
    SceneObject& crate = street.AddChild("Crate", {i * 7 % 17 - 8, 0.5f, 0.9f * i});
    crate.SetLocalEuler({0, 31 * i, 0});
    crate.Add<BoxCollider>();
  }
  for (int i = 0; i < 4; ++i) street.AddChild("Cover", {0, 1, 20 * i}).Add<BoxCollider>().isTrigger = true;
}

struct Crowd {
  explicit Crowd(int count) {
    for (int i = 0; i < count; ++i) {
      SceneObject& root = CreateObject("Enemy");
      // Five columns 3 apart, each enemy 4 further down the street: enemy 7 stands at x = 0, z =
      // 38.
      root.SetPosition({i % 5 * 3 - 6, 0, 10 + 4 * i});
      const Figure figure = BuildSkeleton(root);
      hips.push_back(figure[Bone::Hips]);
      std::ranges::copy(BuildRagdoll(root, RagdollBonesOf(figure)).colliders, std::back_inserter(parts));
    }
  }

  std::vector<Ref<SceneObject>> hips;
  std::vector<Ref<Collider>> parts;
};

// Every bone moves in every frame, and the crosshair casts its ray.
void PhysicsOf15LivingEnemies(benchmark::State& state) {
  Runtime runtime{1};
  BuildStreet();
  const Crowd crowd{15};
  for (auto _ : state) {
    // Turning the hips is enough to move the bones that hang below them.
    for (const auto& hips : crowd.hips) hips->TurnBy(kUp);
    benchmark::DoNotOptimize(Physics::Raycast({{0, 1.6f, 0}, kForward}));
    runtime.RunFrame(kFrame);
  }
}
BENCHMARK(PhysicsOf15LivingEnemies)->Unit(benchmark::kMicrosecond);

void FrameOfFallingRagdolls(benchmark::State& state) {
  constexpr int kFramesOfAFall = 120;
  std::optional<Runtime> runtime;
  // A batch counts as 120 iterations, so the reported time is that of one frame and not of a whole
  // fall.
  while (state.KeepRunningBatch(kFramesOfAFall)) {
    state.PauseTiming();
    // Each fall needs fresh standing figures, and replacing the runtime also destroys the last
    // street, all while the clock is stopped.
    runtime.emplace(1);
    BuildStreet();
    // The loop's range is a member of the temporary crowd, which keeps the whole crowd alive until
    // the loop ends.
    for (const auto& part : Crowd{static_cast<int>(state.range())}.parts) part->Body()->SetKinematic(false);
    state.ResumeTiming();
    for (int frame = 0; frame < kFramesOfAFall; ++frame) runtime->RunFrame(kFrame);
  }
}
BENCHMARK(FrameOfFallingRagdolls)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

void BakeStreet(benchmark::State& state) {
  Runtime runtime{1};
  BuildStreet();
  auto& mesh = CreateObject("Navigation").Add<NavigationMesh>(kStreet);
  for (auto _ : state) mesh.Bake();
}
BENCHMARK(BakeStreet)->Unit(benchmark::kMillisecond);

void FindPathDownStreet(benchmark::State& state) {
  Runtime runtime{1};
  BuildStreet();
  const WalkableGround& ground = CreateObject("Navigation").Add<NavigationMesh>(kStreet).Ground();
  // The path runs nearly the length of two covers and has to find its way among the crates.
  for (auto _ : state) benchmark::DoNotOptimize(ground.FindPath({2, 0, 2}, {-3, 0, 40}));
}
BENCHMARK(FindPathDownStreet)->Unit(benchmark::kMicrosecond);

}  // namespace
