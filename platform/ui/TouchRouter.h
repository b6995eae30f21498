// Hands each finger to the control that its press reached, and on to a control above that claims its drag.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

class SceneObject;
class UiControl;
struct Finger;
struct UiTouch;

class TouchRouter {
 public:
  void RouteFingers();

 private:
  struct Hold {
    int finger;
    Vec2 start;
    Vec2 position;
    Ref<SceneObject> pressed;
    Ref<UiControl> control;
    bool claimed = false;
  };

  void Press(const Finger& finger);
  void Move(Hold& hold, Vec2 position);
  void OfferDrag(Hold& hold);
  void Release(const Hold& hold, bool completed);
  bool IsHeld(const UiControl& control) const;
  static UiTouch TouchOn(const UiControl& control, const Hold& hold);

  std::vector<Hold> _holds;
};
