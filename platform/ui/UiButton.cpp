/*
 * Keeps a held flag between press and release, which changes how the button is drawn and lets a
 * completed release click.
 */
#include "platform/ui/UiButton.h"

void UiButton::Affect(UiContext& context) const {
  if (!interactable) {
    context.tint = context.tint * disabledTint;
  } else if (_held) {
    context.tint = context.tint * pressedTint;
    context.drawnScale *= pressedScale;
  }
}

void UiButton::OnPress(const UiTouch& touch) {
  _held = true;
  Pressed(touch.screen);
}

void UiButton::OnRelease(const UiTouch& touch, bool completed) {
  // A button disabled during the press has lost the flag and raises nothing.
  if (!std::exchange(_held, false)) return;
  Released(touch.screen);
  if (completed) Clicked();
}
