#include "levelflow/tabs/MenuNotifications.h"

#include "core/flow/SaveLoadManager.h"
#include "levelflow/tabs/MainMenuButtonAnim.h"
#include "levelflow/timers/TimerDay.h"
#include "platform/scene/Visibility.h"

namespace {

constexpr float kFirstCheckSeconds = 2, kCheckSeconds = 5;

}  // namespace

void MenuNotifications::OnStart() {
  InvokeRepeating("CheckNotifications", kFirstCheckSeconds, kCheckSeconds,
                  &MenuNotifications::CheckNotifications);
}

void MenuNotifications::CheckNotifications() {
  bool giftReady = false;
  // The timers sleep while the shop is closed, so each is asked to read its saved end first.
  for (const Ref<TimerDay>& timer : {_shopDailyTimerDay, _shopHammerTimerDay, _shopKeyTimerDay}) {
    timer->AwakeCheck();
    timer->CheckNotActiveResult();
    giftReady |= timer->NotActive;
  }
  if (!giftReady) return Hide(ShopNotification);
  if (_mainMenuButtonAnimShop->_unlockLevel < _saveLoadManager->_OutputSceneIndexNumber)
    Show(ShopNotification);
}
