// Components that test something when they are called, and answer through events.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "toolkit/values/SharedValues.h"

namespace KRV_Tools::Tools {

// Whether a number lies in a range, both ends included. It is silent while its object is inactive.
class KRV_IfCheck : public Component {
 public:
  Vec2 DynamicRange{-50, 100};
  Vec2 MinMaxValue{-10, 10};
  Ref<KRVIntVariables> IntValue;
  Ref<KRVFloatVariables> FloatValue;
  Event<> Success;
  Event<> NotSuccess;

  void CheckIfTrueOrNot(float Value);
  // One answer for each of the two assets that is set.
  void CheckValueIfTrueOrNot();
};

}  // namespace KRV_Tools::Tools

namespace KRV_Tools::Transforms {

// Whether a target is near and in front of a source. Each change is reported once.
class KRV_AngleCheck : public Component {
 public:
  Ref<SceneObject> Source;
  Ref<SceneObject> Target;
  float MaxAngle = 180;
  float MaxDistance = 0;
  bool DisableThisComponent = true;
  Event<> InAngleTrue;
  Event<> InAngleFalse;
  // Which of the two was reported last.
  bool AngleTrueOnce = false;
  bool AngleFalseOnce = false;
  float CurrentDistance = 0;

  void UpdateThis();
  void ChangeTarget(Ref<SceneObject> newTarget) { Target = newTarget; }
  void ChangeSource(Ref<SceneObject> newSource) { Source = newSource; }
  void ChangeMaxAngle(float NewAngle) { MaxAngle = NewAngle; }
};

}  // namespace KRV_Tools::Transforms

using KRV_Tools::Tools::KRV_IfCheck;
using KRV_Tools::Transforms::KRV_AngleCheck;
