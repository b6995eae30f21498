// A button. It shrinks and darkens, with all below it, while it is held; its object's pose is left alone.
#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/UiControl.h"

class UiButton : public UiControl {
 public:
  Event<> Clicked;
  // These three give the finger's screen position. `Released` comes before `Clicked`, and also without it.
  Event<Vec2> Pressed;
  Event<Vec2> Dragged;
  Event<Vec2> Released;

  float pressedScale = 0.95f;
  Color pressedTint{0.85f, 0.85f, 0.85f, 1};
  Color disabledTint{0.65f, 0.65f, 0.65f, 1};

  bool IsHeld() const { return _held; }

 private:
  void OnDisable() override { _held = false; }
  void Affect(UiContext& context) const override;
  void OnPress(const UiTouch& touch) override;
  void OnDrag(const UiTouch& touch) override { Dragged(touch.screen); }
  void OnRelease(const UiTouch& touch, bool completed) override;

  bool _held = false;
};
