// The base of what answers a finger. The control that a press reaches hears of that finger until it lifts,
// unless a control above it takes the drag over.
#pragma once

#include "platform/ui/UiPart.h"

// A finger on a control.
struct UiTouch {
  Vec2 screen;  // pixels
  Vec2 local;   // in the control's own coordinates
  Vec2 travel;  // since the press, in the same coordinates
};

class UiControl : public UiPart {
 public:
  // Off: it still stops presses, but does not answer.
  bool interactable = true;
  // Extra reach on every side of its rectangle, for a control that is drawn small.
  Vec2 touchPadding{0};

  void SetInteractable(bool on) { interactable = on; }

  virtual void OnPress(const UiTouch& /*touch*/) {}
  virtual void OnDrag(const UiTouch& /*touch*/) {}
  // `completed` is false when the finger lifted elsewhere or the drag was taken over.
  virtual void OnRelease(const UiTouch& /*touch*/, bool /*completed*/) {}
  // Whether it claims a finger that has moved this way, on it or on a control below it.
  virtual bool ClaimsDrag(Vec2 /*travel*/) const { return false; }

 private:
  bool Catches(Vec2 point) const final { return Rect().LocalArea().Grown(touchPadding).Contains(point); }
};
