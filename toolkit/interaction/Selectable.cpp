/*
 * Finds the selectable that belongs to an object, and latches selection so that repeated calls
 * raise one event.
 */
#include "toolkit/interaction/Selectable.h"

#include "platform/scene/SceneObject.h"

Selection Selection::Within(const SceneObject& object) { return object.FindInChildren<Selectable>(); }

void KRV_Selected::Selected(Ref<SceneObject> Value) {
  if (SelectOnce) return;
  SelectedObject = Object();
  Selector = Value;
  SelectedNow = true;
  SelectedEvent(Value);
  SelectOnce = true;
}

void KRV_Selected::NotSelected(Ref<SceneObject> Value) {
  if (!SelectOnce) return;
  // Cleared before the event, so listeners learn the selector from its argument.
  SelectedObject = nullptr;
  Selector = nullptr;
  SelectedNow = false;
  NotSelectedEvent(Value);
  SelectOnce = false;
}

void KRV_Selected::OnClicked(Ref<SceneObject> Value) {
  // A click stores its argument here and leaves the latch alone.
  SelectedObject = Value;
  OnClickedEvent(Value);
}
