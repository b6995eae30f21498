/*
 * Flies a projectile by casting rays between positions instead of relying on collisions. SetUp
 * must come first, since it supplies the speed, the starting positions and the lifetime; each
 * frame then advances, handles the hits along the ray and moves the object. OnHit scores the
 * penetration points that OnFrame compares with the limit.
 */
#include "battle/sample/Bullet.h"

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace {

constexpr float kImpactSeconds = 0.02f;
constexpr int kConcretePoints = 2;
constexpr int kGenericPoints = 1;

void DestroyLater(Component& component, float seconds) {
  component.Invoke("Destroy", seconds, [&component] { Destroy(component.Object()); });
}

}  // namespace

void Bullet::SetUp(const BulletInfo& info) {
  damage = info.damage;
  speed = info.speed;
  directionFrom = info.position;
  impactForce = info.impactForce;
  maxHits = info.maxPenetration;
  maxInaccuracy = info.maxspread;
  variableInaccuracy = info.spread;
  lifetime = info.lifeTime;

  const auto drift = [this] { return Random().Range(-maxInaccuracy, maxInaccuracy) * variableInaccuracy; };
  // The drift is added to the velocity, not turned into an angle: a maxspread of 2 and a spread of
  // 0.5 give up to 1 unit per second sideways, so faster bullets stray less.
  direction = Object().Rotation() * Vec3{drift(), drift(), 1};
  newPos = oldPos = Object().Position();
  velocity = speed * Object().Forward();
  DestroyLater(*this, lifetime);
}

void Bullet::OnFrame() {
  if (hasHit) return;
  newPos += (velocity + direction) * Time::Delta();
  if (newPos != oldPos) {
    for (const RayHit& hit : Physics::RaycastAll({oldPos, newPos - oldPos}, glm::distance(oldPos, newPos))) {
      newPos = hit.point;
      const auto* body = hit.object->FindInParents<RigidBody>();
      if (body && body->Object().tag == "Player") continue;
      OnHit(hit);
      // With a limit of 3, one concrete and one generic object stop it. Other tags cost nothing,
      // yet with a limit of 0 even they end the flight.
      if (static_cast<float>(hitCount) < maxHits) continue;
      hasHit = true;
      Destroy(Object());
    }
  }
  // So each ray covers the last two frames' flight.
  oldPos = Object().Position();
  Object().SetPosition(newPos);
}

void Bullet::OnHit(const RayHit& hit) {
  auto* body = hit.object->FindInParents<RigidBody>();
  // Scaling by the step length keeps the push the same at any physics rate: halving the step
  // doubles the force.
  if (body)
    body->AddForceAt(Object().Forward() * (impactForce * kImpactSeconds / Time::kFixedStep), hit.point);

  SceneObject& struck = body ? body->Object() : *hit.object;
  const bool concrete = struck.tag == "Concrete";
  if (!concrete && struck.tag != "Generic") return;
  hitCount += concrete ? kConcretePoints : kGenericPoints;
  (concrete ? concreteParticle : genericParticle)
      ->Instantiate(hit.point, FromToRotation(kUp, hit.normal), &struck);
}

void DestroyAfter::OnStart() { DestroyLater(*this, destroyAfter); }
