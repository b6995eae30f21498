/*
 * Maps the finger's x along the rectangle to 0..1; a changed value updates the image and handle
 * before `ValueChanged` is raised, an equal one does nothing.
 */
#include "platform/ui/UiSlider.h"

#include "platform/ui/UiImage.h"

void UiSlider::SetValue(float value) {
  value = Clamp01(value);
  if (std::exchange(_value, value) == value) return;
  Show();
  ValueChanged(_value);
}

void UiSlider::OnDrag(const UiTouch& touch) {
  const Area track = Rect().LocalArea();
  SetValue(InverseLerp(track.min.x, track.max.x, touch.local.x));
}

void UiSlider::Show() {
  if (filling) filling->SetFillAmount(_value);
  if (handle) handle->SetAnchor({_value, 0.5f});
}
