#include "content/levels/Stirrings.h"

#include "content/effects/Effects.h"
#include "content/levels/LevelDescription.h"
#include "platform/animation/ClipDeck.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "toolkit/clips/ClipPlayers.h"
#include "toolkit/events/StepRelays.h"
#include "toolkit/motion/Movers.h"

namespace {

// Bounces along its parent's X axis, and starts over when it is far out of sight.
class Bowling : public Component {
  static constexpr float kRadius = 0.36f;
  static constexpr float kSpeed = 1.9f;
  static constexpr float kStart = -7;
  static constexpr float kRun = 30;
  static constexpr float kInTheOpen = 14;  // metres of the run; for the rest it is hidden

  void OnFrame() override {
    _travelled = Repeat(_travelled + kSpeed * Time::Delta(), kRun);
    const float hop = 0.3f * std::abs(std::sin(_travelled * 1.7f));
    Object().SetLocalPosition({kStart + _travelled, kRadius + hop, 0});
    Object().SetLocalEuler({0, 0, -Degrees(_travelled / kRadius)});
    Object().SetLocalScale(Clamp01(std::min(_travelled, kInTheOpen - _travelled)));
  }

  float _travelled = 0;
};

Spray Steam(Vec3 wind) {
  const Vec3 drift = wind + kUp * (1.4f + 0.4f * glm::length(wind));  // it must clear the cars behind
  const float speed = glm::length(drift);
  return {.mark = Mark::Puff,
          .perSecond = 2 + speed * 0.7f,
          .life{1.8f, 2.4f},
          .direction = drift / speed,
          .spread = 7,
          .speed{speed * 0.9f, speed * 1.1f},
          .fall = -0.5f,
          .size{0.6f, 0.8f},
          .growth = 3,
          .spin = 25,
          .upright = true,
          .colors{Color::Hex(0xF3E6DC, 0.75f), Color::Hex(0xD9C8C6, 0.75f)},
          .fadeFrom = 0.35f};
}

// The flag swings about its pole as the breeze shifts, and droops a little when it slackens. Degrees.
ClipPtr FlagInTheBreeze() {
  const auto turned = [](float yaw, float droop) { return FromEuler({0, yaw, -droop}); };
  static const ClipPtr clip = MakeClip(
      {.name = "FlagInTheBreeze",
       .keyTimes = {0, 1.3f, 2.1f, 3.4f, 4.6f},
       .tracks = {{.object = "Cloth",
                   .rotations = {turned(15, 4), turned(-4, 9), turned(6, 6), turned(24, 3), turned(15, 4)}}},
       .loops = true});
  return clip;
}

void AddFlag(SceneObject& fixture, const MeshPtr& mesh) {
  fixture.AddChild("Cloth").Add<MeshRenderer>(mesh, Material{.twoSided = true});
  auto& player = fixture.Add<ClipPlayer>();
  player._AnimationPlayer = fixture.Add<ClipDeck>();
  player._AnimationClips = {FlagInTheBreeze()};
  player._Transition = 0;
  fixture.Add<StartEvent>().StartEvents.Wire(player, &ClipPlayer::PlayAnim, 0);
}

}  // namespace

void AddFixture(SceneObject& prop, const Prop::Fixture& fixture, Vec3 wind) {
  SceneObject& object = prop.AddChild("Fixture", fixture.position);
  switch (fixture.kind) {
    case Prop::Fixture::Rotor:
      // Being two-sided also keeps it from being merged into the scenery that stands still.
      object.Add<MeshRenderer>(fixture.mesh, Material{.twoSided = true});
      object.SetLocalEuler({-90, 0, 0});
      object.Add<Rotate>().speed = 70;
      break;
    case Prop::Fixture::Steam:
      object.Add<ParticleEmitter>(std::vector{Steam(wind)});
      break;
    case Prop::Fixture::Fire:
      object.SetLocalScale(1.5f);
      effects::Campfire(object);
      break;
    case Prop::Fixture::Flag:
      AddFlag(object, fixture.mesh);
      break;
  }
}

void AddTumbleweed(SceneObject& parent, const Placement& watcher) {
  constexpr float kAhead = 5.5f;
  SceneObject& path = parent.AddChild("TumbleweedPath", watcher.ToWorld(kForward * kAhead));
  path.SetLocalEuler({0, watcher.yaw, 0});
  SceneObject& weed = path.AddChild("Tumbleweed");
  weed.Add<MeshRenderer>(PropMesh("tumbleweed"));
  weed.Add<Bowling>();
}
