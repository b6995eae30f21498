/*
 * Moves, turns, scales and re-parents objects. `KRV_MoveTowerds` and `KRV_Translate` advance only
 * when they are called, while the parabola and the two rotating components advance in `OnFrame`.
 * Steps that use `Time::Delta` are meant to run once a frame.
 */
#include "toolkit/motion/Movers.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "toolkit/values/KRV_Math.h"

namespace {

constexpr float kArrivalDistance = 0.001f;

SceneObject& OrOwnObject(const Ref<SceneObject>& chosen, const Component& component) {
  return chosen ? *chosen : component.Object();
}

}  // namespace

void KRV_MoveTowerds::UpdateThis() {
  if (!MovingNow) return;
  SceneObject& mover = *MovingObject;
  // One step serves both position and scale: speed 2 over 0.5 s changes each by at most 1.
  const float step = Speed * Time::Delta();
  mover.SetPosition(MoveTowards(mover.Position(), TargetPosition->Position(), step));
  if (Scale) mover.SetLocalScale(MoveTowards(mover.LocalScale(), TargetPosition->LocalScale(), step));
  Moving();
  // After arrival the mover keeps following its target, but arrival is not told again until
  // `MovingNowChangeAsStart` clears the latch.
  if (OneTimeArrive || glm::distance(mover.Position(), TargetPosition->Position()) >= kArrivalDistance)
    return;
  TargetArriva();
  ThisTargetArrive(mover);
  OneTimeArrive = true;
}

void KRV_MoveTowerds::MovingNowChangeAsStart() {
  MovingNow = true;
  OneTimeArrive = false;
}

void KRV_Parabole::LerpStarter() {
  // The start is fixed here, whereas the end is read each frame, so a moving end bends the path.
  StartPosition = OrOwnObject(StartPos, *this).Position();
  _LerpActive = true;
  Animation = 0;
  LerpStartEvent();
}

void KRV_Parabole::OnFrame() {
  if (!_LerpActive) return;
  Animation += Time::Delta();
  // `Speed` is the flight time in seconds: 0.5 s into a `Speed` of 2 is a share of 0.25. Zero or
  // less goes straight to the end and finishes on the first frame.
  const float share = Speed > 0 ? Animation / Speed : 1;
  OrOwnObject(MoveThisObject, *this)
      .SetPosition(KRV_Math::Parabola(StartPosition, EndPos->Position(), height, share));
  if (Animation < Speed) return;
  LerpFinishEvent();
  _LerpActive = false;
}

void KRV_RotateTarget::OnStart() {
  // The camera is looked up once, and only if no target is set at the start.
  if (!Target) _Camera = Camera::Main();
}

void KRV_RotateTarget::OnFrame() {
  if (!Target && !_Camera) return;
  const SceneObject& aim = Target ? *Target : _Camera->Object();
  // The direction is measured from this component's object, though `RotateThisObject` is what
  // turns.
  const Quat wanted = LookRotation(Flattened(aim.Position() - Object().Position()));
  // `_TurnSpeed` is the share of the remaining turn made per frame; 0.1 closes a tenth.
  RotateThisObject->SetRotation(Slerp(RotateThisObject->Rotation(), wanted, _TurnSpeed));
}

void KRV_Transform::MoveHere(Vec3 Value) { ThisObject->SetPosition(Value); }

void KRV_Transform::MoveHerebyTransform(Ref<SceneObject> Value) {
  ThisObject->SetPosition(Value->Position());
  if (Rotation) ThisObject->SetRotation(Value->Rotation());
}

void KRV_Transform::TransformMakeNull(Ref<SceneObject> Value) { Value->SetParent(nullptr); }

void KRV_Transform::TransformMakeParent(Ref<SceneObject> Value) { ThisObject->SetParent(Value.Get()); }

void KRV_Transform::SetScale(float Value) { ThisObject->SetLocalScale(Value); }

// Turns the component's own object, not `ThisObject`.
void KRV_Transform::SetRotate() { Object().SetEuler(RotateThis); }

void KRV_Transform::SetScaleAlong(int axis, float value) {
  // The scale is read first so that the other two axes keep their values. `axis` must be 0, 1 or
  // 2.
  Vec3 scale = ThisObject->LocalScale();
  scale[axis] = value;
  ThisObject->SetLocalScale(scale);
}

void KRV_Translate::TranslateDirection() {
  SceneObject& mover = OrOwnObject(ThisObject, *this);
  // `Direction` is in the mover's own frame, and its length counts: a unit direction at speed 3
  // moves 0.06 in 0.02 s.
  mover.MoveBy(mover.Rotation() * Direction * (Speed * Time::Delta()));
}

// Turns about Y only: speed 90 over 0.5 s turns by 45.
void Rotate::OnFrame() { Object().TurnBy({0, speed * Time::Delta(), 0}); }
