// A scene change behind a loading screen, as the save manager and the menu controller both make it.
#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class SceneObject;
class UiImage;
class UiText;

// Any part may be left unset.
struct LoadingBar {
  Ref<SceneObject> screen;
  Ref<UiImage> bar;
  Ref<UiText> percentage;
  bool wholeNumbers = false;
};

// Takes every pooled object back, so that none is destroyed with the scene.
void RecallPooledObjects();

Routine LoadSceneBehind(LoadingBar loading, int buildIndex);
