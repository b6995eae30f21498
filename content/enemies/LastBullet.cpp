/*
 * Builds a bullet that waits until its object is enabled: that plays the sound and starts the spin
 * and the camera's fall back, while BulletEffect does the flight. Its Completed event then swaps
 * the slug for the burst, jolts the camera, arranges the enemy's throw and moves the camera to
 * watch. Slug, camera and burst are children of the bullet, and the opening moves share
 * kFlightSeconds with the flight, so they end together.
 */
#include "content/enemies/LastBullet.h"

#include "battle/enemy/EnemyController.h"
#include "battle/hits/BulletEffect.h"
#include "content/Catalog.h"
#include "content/effects/Effects.h"
#include "content/enemies/Gunman.h"
#include "content/shapes/Shapes.h"
#include "content/sounds/Sounds.h"
#include "platform/camera/FeedbackPlayer.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Ribbons.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "toolkit/events/StepRelays.h"
#include "toolkit/health/KRV_Health.h"

namespace {

constexpr float kFlightSeconds = 1.4f;
constexpr int kCameraPriority = 100;

// In the bullet's axes. The camera falls back in flight, so that the whole enemy is in view when it strikes.
const Vec3 kCloseBehind{0.1f, 0.12f, -0.75f};
const Vec3 kAtImpact{0.35f, 0.3f, -2.6f};
const Vec3 kWatchingHimFall{1.2f, 2.3f, -3.6f};
const Vec3 kWatchingAngles{24, -15, 0};
const Vec3 kFinishingBlow{0, 2.6f, -1.2f};  // m/s, on top of his usual fall

// Made once, at the first call, and shared afterwards. The profile is drawn along y, and the last
// step lays it along z, the way the bullet flies.
MeshPtr SlugMesh() {
  static const MeshPtr mesh = [] {
    constexpr int kSides = 10;
    Shape slug =
        shapes::Lathe({{0, -0.07f}, {0.034f, -0.07f}, {0.034f, 0.01f}}, Color::Hex(0xE9B33B), kSides);
    slug += shapes::Lathe({{0.031f, 0.01f}, {0.027f, 0.05f}, {0.015f, 0.08f}, {0, 0.092f}},
                          Color::Hex(0xC9743A), kSides);
    slug += shapes::Hoop(0.034f, 0.008f, 0.014f, Color::Hex(0x8A5A1E), kSides).Move({0, -0.045f, 0});
    return slug.Turn(90, 0, 0).ToMesh();
  }();
  return mesh;
}

SceneObject& AddSlug(SceneObject& bullet) {
  SceneObject& slug = bullet.AddChild("Slug");
  slug.Add<MeshRenderer>(SlugMesh(), Material{.glow = 0.35f});
  auto& trail = slug.Add<TrailRenderer>();
  trail.duration = 0.3f;
  trail.startWidth = 0.05f;
  trail.endWidth = 0.12f;
  trail.startColor = Color::Hex(0xFFF3D0, 0.55f);
  trail.endColor = Color::Hex(0xFFFFFF, 0);
  return slug;
}

SceneObject& AddChaseCamera(SceneObject& bullet) {
  SceneObject& camera = bullet.AddChild("Camera", kCloseBehind);
  camera.SetLocalEuler({5, -6, 0});
  camera.Add<VirtualCamera>(kCameraPriority, 58).blendSeconds = 0.12f;
  return camera;
}

SceneObject& AddImpact(SceneObject& bullet) {
  SceneObject& impact = bullet.AddChild("Impact");
  impact.SetActive(false);
  effects::HeadShotBurst(impact);
  return impact;
}

}  // namespace

void BuildLastBullet(SceneObject& object, const Catalog& catalog) {
  SceneObject& slug = AddSlug(object);
  SceneObject& camera = AddChaseCamera(object);
  Event<>& fired = object.Add<OnEnableEvent>().OnEnableEvents;
  fired.Wire(object, &PlaySound, catalog.Get<Sounds>().lastBullet, Ref{object});
  // slug and camera are references, so the lambda refers to the scene objects themselves and may
  // outlive this function. A local held by value must not be captured this way.
  fired.Wire(object, [&] {
    tween::Spin(slug, {0, 0, 900}, kFlightSeconds).Eased(Ease::Linear);
    tween::MoveLocal(camera, kAtImpact, kFlightSeconds).Eased(Ease::InCubic);
  });

  auto& flight = object.Add<BulletEffect>();
  // Holds seconds. With the curve below, 0.8 of the way is done at 0.6 of the time, which is 0.84
  // s; the last fifth takes the other 0.56 s.
  flight._bulletSpeed = kFlightSeconds;
  // It hangs in the air as it leaves the barrel, rushes, and slows again for the last yards.
  flight._animationCurve = Curve{{{0, 0, 0.3f}, {0.6f, 0.8f, 1.1f}, {1, 1, 0.3f}}};

  auto& jolt = object.Add<FeedbackPlayer>();
  jolt.cameraImpulses = {{CameraImpulse::Shape::Kick, {-2.5f, 0, 2}, 0.35f}};
  jolt.vibrates = true;
  flight.Completed.Wire(jolt, &FeedbackPlayer::Play);
  flight.Completed.Wire(flight, [&flight] {
    // The target is not known while building, so it is read at the strike. The throw waits for
    // Dead, as it is meant for a falling ragdoll; Dead must come after Completed for it to count.
    auto& enemy = flight.health->Object().Get<EnemyController>();
    flight.health->Dead.Add(enemy, [&enemy] { ThrowRagdoll(enemy, kFinishingBlow); });
  });
  // The slug alone goes dark; the bullet stays active, or its child camera would go with it.
  flight.Completed.Wire(slug, &SceneObject::SetActive, false);
  flight.Completed.Wire(AddImpact(object), &SceneObject::SetActive, true);
  flight.Completed.Wire(camera, [&camera] {
    constexpr float kWatchSeconds = 2;
    tween::MoveLocal(camera, kWatchingHimFall, kWatchSeconds);
    tween::RotateLocal(camera, kWatchingAngles, kWatchSeconds);
  });
}
