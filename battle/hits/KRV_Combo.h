// Counts the hits on enemies that follow each other closely, and shows the count from the second on.
#pragma once

#include "platform/scene/Component.h"

class PlayerController;
class UiText;

class KRV_Combo : public Component {
 public:
  void ComboStart(SceneObject& hitObject);
  void ComboFinish();

  float _delayTime = 1;  // seconds from one hit within which the next must come
  Ref<UiText> _comboText;
  Ref<SceneObject> _TextObject;
  Ref<PlayerController> _playerController;
  int IncreaseCurrentCombo = 0;
  int MaxCombo = 0;
  bool comboStart = false;
};
