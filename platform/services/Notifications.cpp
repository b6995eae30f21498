/*
 * Keeps the registered channels and the scheduled notifications in one shared Tray. A channel has
 * to be registered before Schedule can use it, and a notification stays in the list, even past its
 * delivery time, until CancelAll.
 */
#include "platform/services/Notifications.h"

#include <algorithm>

#include "platform/scene/Log.h"
#include "platform/scene/Service.h"
#include "platform/services/ServiceLog.h"

namespace Notifications {
namespace {

struct Tray : Referent {
  std::vector<NotificationChannel> channels;
  std::vector<LocalNotification> scheduled;
};

}  // namespace

void RegisterChannel(NotificationChannel channel) {
  std::vector<NotificationChannel>& channels = Service<Tray>().channels;
  // Notifications refer to a channel by id, so those already scheduled are untouched by the
  // replacement.
  std::erase_if(channels, [&](const NotificationChannel& each) { return each.id == channel.id; });
  channels.push_back(std::move(channel));
}

void Schedule(LocalNotification notification) {
  Tray& tray = Service<Tray>();
  const auto channel = std::ranges::find(tray.channels, notification.channelId, &NotificationChannel::id);
  if (channel == tray.channels.end()) {
    Log::Error("The notification channel \"{}\" is not registered.", notification.channelId);
    return;
  }
  // Recorded before the move below, which takes the strings out of the notification.
  ServiceLog::Record("notification", notification.text,
                     {{"title", notification.title},
                      {"channel", channel->id},
                      {"importance", channel->importance},
                      {"delivery_time", notification.deliveryTime.LocalText()}});
  tray.scheduled.push_back(std::move(notification));
}

void CancelAll() {
  std::vector<LocalNotification>& scheduled = Service<Tray>().scheduled;
  // Cancelling an empty list leaves no record.
  if (!scheduled.empty()) ServiceLog::Record("notifications_cancelled", "all");
  scheduled.clear();
}

const std::vector<LocalNotification>& Scheduled() { return Service<Tray>().scheduled; }

}  // namespace Notifications
