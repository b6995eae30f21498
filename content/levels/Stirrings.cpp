#include "content/levels/Stirrings.h"

#include "battle/player/PlayerController.h"
#include "battle/props/Spring.h"
#include "content/effects/Effects.h"
#include "content/levels/LevelDescription.h"
#include "content/models/Buffers.h"
#include "platform/animation/ClipDeck.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tweens.h"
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

// Knocked home by a shot that strikes it, and thrown back out by its spring, which stops it at full length.
class ShotKnock : public Component {
  static constexpr float kHomeSeconds = 0.05f;
  static constexpr float kBackSeconds = 0.8f;

  void OnStart() override {
    SceneObject* tagged = FindTagged("Player");
    _player = tagged ? tagged->Find<PlayerController>() : nullptr;
    if (_player) _player->FireEvent.Add(*this, [this] { OnShot(); });
  }

  void OnShot() {
    const SceneObject& eye = *_player->_camera;
    const auto hit =
        Physics::Raycast({eye.Position(), eye.Forward()}, Physics::kUnlimited, _player->_layerMask);
    if (!hit || hit->object.Get() != &Object()) return;
    tween::KillAll(Object());
    tween::MoveLocal(Object(), {0, 0, buffers::kHome}, kHomeSeconds).Eased(Ease::Linear).OnComplete([this] {
      tween::MoveLocal(Object(), {0, 0, buffers::kOut}, kBackSeconds).Eased(Ease::OutElastic);
    });
  }

  Ref<PlayerController> _player;
};

// Its local +Z points out of the car.
void AddBuffer(SceneObject& end) {
  // Fewer turns show when it is pressed, so that the wire keeps its thickness.
  constexpr float kTurnsHome = 3;
  constexpr float kTurnsOut = 5;
  static const MeshPtr coilMesh = buffers::Coil();
  static const MeshPtr headMesh = buffers::Head();
  static const BitmapPtr coilTexture = buffers::CoilTexture();

  SceneObject& coil = end.AddChild("Coil");
  coil.Add<MeshRenderer>(coilMesh, Material{.texture = coilTexture});
  auto& spring = coil.Add<SpringUVController>();
  spring.scalesAtFullPressure = {kTurnsHome, buffers::kHome};
  spring.scalesAtFullTension = {kTurnsOut, buffers::kOut};
  spring.MaterialTextureName = "_Texture";
  spring.SetScale(buffers::kOut);

  // Two-sided, like a rotor, to keep it out of the scenery that is merged and never moves.
  SceneObject& head = end.AddChild("Head", {0, 0, buffers::kOut});
  head.Add<MeshRenderer>(headMesh, Material{.twoSided = true});
  const float width = 2 * buffers::kHeadRadius;
  head.Add<BoxCollider>(Vec3{width, width, 0.08f}, Vec3{0, 0, -0.04f});
  auto& presser = head.Add<SpringPresser>();
  presser.fullPressureState = {buffers::kHome, buffers::kHome};
  presser.fullTensionState = {buffers::kOut, buffers::kOut};
  presser.spring = spring;
  head.Add<ShotKnock>();
}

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
    case Prop::Fixture::Buffer:
      object.SetLocalEuler({0, fixture.position.z < 0 ? 180.0f : 0.0f, 0});
      AddBuffer(object);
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
