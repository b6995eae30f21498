#pragma once

#include "platform/scene/Component.h"

class PlayerController;
class SaveLoadManager;

// At later level numbers, gives a tutorial scene's player a rifle and shows the variant made for it.
class TutorialChanger : public Component {
 public:
  Ref<SaveLoadManager> _saveLoadManager;
  Ref<PlayerController> _playerController;
  Ref<SceneObject> Tutorial01, Tutorial02, Tutorial03;

 private:
  void OnWake() override;
};
