/*
 * Passes on collisions as events unless the policy blocks them, and makes chosen groups of
 * colliders ignore each other.
 */
#include "toolkit/interaction/Collisions.h"

#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "toolkit/policy/KRV_Policy.h"

namespace {

std::vector<Collider*> CollidersIn(const std::vector<Ref<SceneObject>>& objects) {
  std::vector<Collider*> all;
  for (const Ref<SceneObject>& object : objects) {
    // Colliders on inactive children are gathered too.
    std::ranges::copy(object->FindAllInChildren<Collider>(Inactive::Include), std::back_inserter(all));
  }
  return all;
}

}  // namespace

void KRV_Collision::OnCollisionEnter(const Collision& collision) {
  if (!Reports(collision)) return;
  SceneObject& other = collision.other.Object();
  CollisionEnter(other);
  const ContactPoint& contact = collision.contacts.front();
  // A normal that already points along -Z gives no rotation.
  SendDamageAI(other, FromToRotation(-kForward, contact.normal), contact.point, contact.normal);
}

void KRV_Collision::OnCollisionStay(const Collision& collision) {
  if (Reports(collision)) CollisionStay(collision.other.Object());
}

void KRV_Collision::OnCollisionExit(const Collision& collision) {
  if (Reports(collision)) CollisionExit(collision.other.Object());
}

bool KRV_Collision::Reports(const Collision& collision) const {
  // A true answer from the policy check means blocked, hence the negation. Entry, stay and exit
  // all pass through here, so a change of policy or switch during a contact can silence its exit.
  return !DisableComponent && !KRV_Policy::Check(collision.other.Object(), Policy);
}

void KRV_CollisionIgnore::IgnoreCollision() {
  // The targets are gathered once, before the loop; 3 source and 4 target colliders make 12 calls.
  const std::vector<Collider*> targets = CollidersIn(Target);
  for (Collider* source : CollidersIn(Source)) {
    for (Collider* target : targets) source->Ignore(*target);
  }
}

void KRV_CollisionIgnore::OnWake() {
  if (AwakeActive) IgnoreCollision();
}
