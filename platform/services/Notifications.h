// Local notifications. They are kept here and recorded in the ServiceLog (kind "notification", named by
// their text; "notifications_cancelled"); nothing pops up on the desktop.
#pragma once

#include <string>
#include <vector>

#include "platform/services/Date.h"

struct NotificationChannel {
  static constexpr int kHighImportance = 4;

  std::string id;
  std::string name;
  std::string description;
  int importance = 0;
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  Date deliveryTime;
  std::string channelId;
};

namespace Notifications {

// A channel of the same id is replaced.
void RegisterChannel(NotificationChannel channel);
// Refused, with an error in the log, on a channel that is not registered.
void Schedule(LocalNotification notification);
void CancelAll();

// In the order they were scheduled.
const std::vector<LocalNotification>& Scheduled();

}  // namespace Notifications
