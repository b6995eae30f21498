/*
 * Pushes rigid bodies, either away from a centre or along a direction. The three blast operations
 * differ only in how they pick colliders; `Blast` does the pushing for all of them.
 */
#include "toolkit/interaction/Forces.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float kBlastLift = 3;

}  // namespace

void KRV_AddExplosionForce::AddExplosionForce(Ref<SceneObject> Center) {
  Blast(Physics::OverlapSphere(Center->Position(), radius), Center->Position());
}

void KRV_AddExplosionForce::AddExplosionForceOnlyTheseColliders(Ref<SceneObject> Center) {
  // `radius` does not pick the targets here, but it still goes into the force.
  Blast(colliders, Center->Position());
}

void KRV_AddExplosionForce::AddExplosionForceOnlyTag(Ref<SceneObject> Center) {
  std::vector<Ref<Collider>> targets = Physics::OverlapSphere(Center->Position(), radius);
  std::erase_if(targets, [&](Ref<Collider> collider) { return collider->Object().tag != TagSelection; });
  Blast(targets, Center->Position());
}

void KRV_AddExplosionForce::Blast(const std::vector<Ref<Collider>>& targets, Vec3 centre) const {
  for (const Ref<Collider>& collider : targets) {
    // Empty entries and colliders without a body are skipped. The push is made per collider, not
    // per body.
    RigidBody* body = collider ? collider->Object().Find<RigidBody>() : nullptr;
    if (body) body->AddExplosionForce(power, centre, radius, kBlastLift);
  }
}

void KRV_AddForce::AddForceWithDirection(Vec3 Value) {
  // The direction is not normalised, so its length counts: (0, 2, 0) at speed 5 pushes with (0,
  // 10, 0).
  if (ForcedObject) rb->AddForce(Value * Speed);
}
