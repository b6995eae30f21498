#pragma once

#include "platform/scene/Component.h"

class MainMenuButtonAnim;
class SaveLoadManager;
class TimerDay;

// Keeps the shop tab's badge up while one of the shop's gifts is ready.
class MenuNotifications : public Component {
 public:
  void CheckNotifications();
  void CancelNotifications() { CancelInvoke("CheckNotifications"); }

  Ref<SaveLoadManager> _saveLoadManager;
  Ref<MainMenuButtonAnim> _mainMenuButtonAnimShop;
  Ref<SceneObject> ShopNotification;
  Ref<SceneObject> CharacterNotification, GunNotification, HouseNotification;  // held for the scene
  Ref<TimerDay> _shopDailyTimerDay, _shopHammerTimerDay, _shopKeyTimerDay;

 private:
  void OnStart() override;
};
