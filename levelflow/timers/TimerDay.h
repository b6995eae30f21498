#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/services/Date.h"

class UiButton;
class UiText;

// A reward button's cooldown, which runs on while the game is closed. It is running exactly while the button
// is not interactable.
class TimerDay : public Component {
 public:
  void StartTimer();
  // Restores a running cooldown from the save.
  void AwakeCheck();
  void CheckTimer();
  void CheckNotActiveResult();
  void DeleteOnlyThisKey();
  // "47:59:59": the hours include the days.
  static std::string FormatTimeLeft(DateSpan span);

  Ref<SceneObject> DisableUIWhenTimerStarts, EnableTimerWhenTimerStarts;  // optional
  Ref<UiButton> targetButton;
  Ref<UiText> buttonText;
  int hours = 0, minutes = 0;
  std::string TimerKey = "NameOFTimer";  // its row in the remote cooldown list, and its preference key
  bool Notification = false;             // remind the player when it ends
  std::vector<std::string> NotificationTitle;
  Date endTime;
  float timerDuration = 0;  // seconds
  Event<> DisableButtonEvent, EnableButtonEvent;
  bool NotActive = false;  // the reward is ready

 private:
  void OnWake() override;
  void OnFrame() override { CheckTimer(); }

  void SetLocked(bool locked);
  void ScheduleReminder() const;
};
