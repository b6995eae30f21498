// A value in 0..1 along its rectangle, from the left, shown by a filled image, a handle or both.
#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/UiControl.h"

class UiImage;

class UiSlider : public UiControl {
 public:
  Ref<UiImage> filling;
  Ref<UiRect> handle;  // a child; it is anchored at the value
  Event<float> ValueChanged;

  float Value() const { return _value; }
  void SetValue(float value);

 private:
  void OnEnable() override { Show(); }
  void OnPress(const UiTouch& touch) override { OnDrag(touch); }
  void OnDrag(const UiTouch& touch) override;
  bool ClaimsDrag(Vec2 /*travel*/) const override { return true; }
  void Show();

  float _value = 0;
};
