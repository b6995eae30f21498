// The seven-day login strip. The day moves on when a scene starts one to two days after the last advance, and
// goes back to the first after a longer gap or after the seventh. It only records the claims: the scene wires
// each day's reward to its button.
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/services/Date.h"

class UiButton;

class DailyReward : public Component {
 public:
  static constexpr int kDays = 7;

  // Days count from 1.
  void ClaimReward(int day, Ref<UiButton> button);
  static bool IsClaimed(int day);
  bool CanClaim(int day) const { return day == dayCount && !IsClaimed(day); }

  std::vector<Ref<UiButton>> buttons;  // from day 1
  int dayCount = 0;
  Date nextDay;  // after which the day may advance

 private:
  void OnStart() override;
  void OnQuit() override;
  void AdvanceDay(Date now);
};
