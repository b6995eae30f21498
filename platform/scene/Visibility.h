// Switches an object that a scene may have left unset.
#pragma once

#include "platform/scene/SceneObject.h"

inline void Show(Ref<SceneObject> object, bool shown = true) {
  if (object) object->SetActive(shown);
}

inline void Hide(Ref<SceneObject> object) { Show(object, false); }
