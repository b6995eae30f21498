#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/services/Date.h"

// The process-wide sender of local notifications. While the game is out of focus it keeps a month of
// reminders scheduled, and when the player comes back it cancels everything.
class NotificationHandler : public Component {
 public:
  static constexpr char kReminderChannel[] = "Channel_01";
  static constexpr char kCooldownChannel[] = "Channel_03";

  static inline Ref<NotificationHandler> Instance;

  void ScheduleNotificationInMinutes(const std::string& body, int minutesFromNow,
                                     const std::string& channelId);
  // Every notification bears the game's own two icons, whatever `icon` says.
  void ScheduleNotification(const std::string& title, const std::string& body, Date deliveryTime,
                            const std::string& channelId, const std::string& icon = {});
  void CancelNotifications();
  void RescheduleNotifications();
  int GetApiLevel() const;

  std::string TitleNotification = "Dustvane Cowboy";
  bool AllowedAndroidNotification = false;  // guards the reminders only, not the cooldowns' notices
  std::vector<std::string> TextNotificationDailyValues = {
      "🤠 Saddle Up! The Dustvane Cowboy Adventure Begins Anew! 🌵",
      "🐎 Gather Your Posse: Return to the Dustvane Cowboy Frontier! 🌄",
      "🤠 Yeehaw! It's Time to Ride Again in the Dustvane Cowboy Revival! 🌵",
      "🔫 Calling All Gunslingers: Reclaim the Spirit of the Dustvane Cowboy! 🌄",
      "🤠 Dust off Your Boots: Dustvane Cowboys Ride Once More! 🌵",
      "🤠🔥 Round 'Em Up! Join the Legendary Dustvane Cowboy Gangs! 🌄",
      "🌾 Rediscover the Dustvane: Embrace Your Inner Cowboy Today! 🐴",
      "🚂 Hear the Whistle Blow: Dustvane Cowboys Await Your Return! 🌵",
      "🐴 Ride into Glory: Unleash Your Dustvane Cowboy Spirit! 🌄",
      "🤠🎉 From Ranches to Saloons: Live the Dustvane Cowboy Dream Again! 🌵",
      "🌄🔥 The Dustvane Cowboy Frontier Awaits: Ride into Glory! 🐴",
  };

 private:
  void OnWake() override;
  void OnFocus(bool focused) override;

  void SeekPermission();
};
