/*
 * Forwards each operation to `CurrentRigidbody`. A body has to be set before the others are
 * called, because they use it without a test.
 */
#include "toolkit/interaction/KRV_RigidbodyControl.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace {

// 1 gives (false, true, false); a number outside 0 to 2 gives all false.
glm::bvec3 OnlyAxis(int i) { return {i == 0, i == 1, i == 2}; }

}  // namespace

void KRV_RigidbodyControl::SetCurrentRigidbody(Ref<SceneObject> Value) {
  // An object with no body on or below it leaves the reference empty, even if one was set before.
  CurrentRigidbody = Value->FindInChildren<RigidBody>();
}

void KRV_RigidbodyControl::SetKinematic(bool Value) { CurrentRigidbody->SetKinematic(Value); }

void KRV_RigidbodyControl::SetGravity(bool Value) { CurrentRigidbody->useGravity = Value; }

void KRV_RigidbodyControl::SetDrag(float Value) { CurrentRigidbody->drag = Value; }

void KRV_RigidbodyControl::SetAngularDrag(float Value) { CurrentRigidbody->angularDrag = Value; }

void KRV_RigidbodyControl::AddForce(Vec3 Value) { CurrentRigidbody->AddForce(Value); }

void KRV_RigidbodyControl::FreezeAllOrNone(bool Value) {
  // False releases every axis, including those that another operation froze.
  CurrentRigidbody->frozen = {.position = glm::bvec3{Value}, .rotation = glm::bvec3{Value}};
}

// The whole record is assigned, so freezing the rotation and then the position leaves only the
// position frozen.
void KRV_RigidbodyControl::FreezeRotate() { CurrentRigidbody->frozen = {.rotation = glm::bvec3{true}}; }

void KRV_RigidbodyControl::FreezePosition() { CurrentRigidbody->frozen = {.position = glm::bvec3{true}}; }

void KRV_RigidbodyControl::FreezePositionCoordinate(int i) {
  // Without this test, an index such as 3 would assign an empty freeze and release the body.
  if (glm::any(OnlyAxis(i))) CurrentRigidbody->frozen = {.position = OnlyAxis(i)};
}

void KRV_RigidbodyControl::FreezeRotationCoordinate(int i) {
  if (glm::any(OnlyAxis(i))) CurrentRigidbody->frozen = {.rotation = OnlyAxis(i)};
}

void KRV_RigidbodyControl::VelocitySet(Vec3 Value) { CurrentRigidbody->SetVelocity(Value); }

void KRV_RigidbodyControl::AngularSpeedSet(Vec3 Value) { CurrentRigidbody->SetAngularVelocity(Value); }
