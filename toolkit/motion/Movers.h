// Small components that move, turn or place an object. `KRV_MoveTowerds` and `KRV_Translate` take one step
// each time they are called, as by an `UpdateEvent`.
#pragma once

#include "platform/scene/Component.h"
#include "toolkit/values/TypedEvents.h"

class Camera;

namespace KRV_Tools::Transforms {

// Straight towards a target, at an even speed.
class KRV_MoveTowerds : public Component {
 public:
  Ref<SceneObject> MovingObject;
  Ref<SceneObject> TargetPosition;
  float Speed = 1;
  bool MovingNow = true;
  bool Scale = false;  // the scale approaches the target's too
  Event<> StartMoving;
  Event<> Moving;
  Event<> TargetArriva;
  KRVEventGameObject ThisTargetArrive;
  bool OneTimeArrive = false;  // the arrival has been reported
  bool OneTimeStart = false;

  void UpdateThis();
  void ChangeMovingObject(Ref<SceneObject> NewObject) { MovingObject = NewObject; }
  void ChangeTargetObject(Ref<SceneObject> NewObject) { TargetPosition = NewObject; }
  void ChangeSpeed(float NewSpeed) { Speed = NewSpeed; }
  void MovingNowChangeAsStart();
  void MovingNowChangeAsStop() { MovingNow = false; }

 private:
  void OnEnable() override { OneTimeArrive = false; }
  void OnStart() override { StartMoving(); }
};

// In an arc to an end that may move.
class KRV_Parabole : public Component {
 public:
  Ref<SceneObject> MoveThisObject;  // its own object when unset
  Ref<SceneObject> StartPos;        // likewise
  Ref<SceneObject> EndPos;
  float height = 2;
  float Speed = 1;      // the flight's seconds
  float Animation = 0;  // those gone by
  Vec3 StartPosition{0};
  Event<> LerpStartEvent;
  Event<> LerpFinishEvent;
  bool _LerpActive = false;

  void LerpStarter();
  // Pauses or resumes.
  void LerpStarterController(bool Value) { _LerpActive = Value; }
  void SetStartPos(Ref<SceneObject> Value) { StartPos = Value; }
  void SetEndPos(Ref<SceneObject> Value) { EndPos = Value; }
  void SetSpeed(float Value) { Speed = Value; }
  void SetHeight(float Value) { height = Value; }

 private:
  void OnFrame() override;
};

// Turns an object about the vertical to face a target, or else the camera.
class KRV_RotateTarget : public Component {
 public:
  Ref<SceneObject> RotateThisObject;
  float _TurnSpeed = 0;  // the share of the way in each frame
  Ref<SceneObject> Target;
  Ref<Camera> _Camera;

  void SetTarget(Ref<SceneObject> Value) { Target = Value; }
  void SetCamera(Ref<Camera> Value) { _Camera = Value; }
  void SetTargetNull() { Target = nullptr; }
  void SetCameraNull() { _Camera = nullptr; }

 private:
  void OnStart() override;
  void OnFrame() override;
};

// Sets an object's pose or parent from wired events.
class KRV_Transform : public Component {
 public:
  Ref<SceneObject> ThisObject;
  bool Rotation = false;  // `MoveHerebyTransform` also turns it
  Vec3 RotateThis{0};

  void MoveHere(Vec3 Value);
  void MoveHerebyTransform(Ref<SceneObject> Value);
  // Detaches `Value`, not `ThisObject`.
  void TransformMakeNull(Ref<SceneObject> Value);
  void TransformMakeParent(Ref<SceneObject> Value);
  void SetScale(float Value);
  void SetScaleX(float Value) { SetScaleAlong(0, Value); }
  void SetScaleY(float Value) { SetScaleAlong(1, Value); }
  void SetScaleZ(float Value) { SetScaleAlong(2, Value); }
  // Turns the component's own object.
  void SetRotate();

 private:
  void SetScaleAlong(int axis, float value);
};

// Along the object's own axes.
class KRV_Translate : public Component {
 public:
  Ref<SceneObject> ThisObject;  // its own object when unset
  Vec3 Direction{0};
  float Speed = 1;

  void TranslateDirection();
};

}  // namespace KRV_Tools::Transforms

using KRV_Tools::Transforms::KRV_MoveTowerds;
using KRV_Tools::Transforms::KRV_Parabole;
using KRV_Tools::Transforms::KRV_RotateTarget;
using KRV_Tools::Transforms::KRV_Transform;
using KRV_Tools::Transforms::KRV_Translate;

// Spins its object about its own vertical axis.
class Rotate : public Component {
 public:
  float speed = 20;  // degrees a second

 private:
  void OnFrame() override;
};
