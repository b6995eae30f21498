/*
 * Turns focus changes into local notifications: losing focus schedules a series of reminders, and
 * regaining it cancels what is scheduled. The reminders depend on a permission flag that is
 * settled on waking, either at once or later through the answer to a request. Reminders and the
 * cooldowns' notices share one path, which converts minutes to a delivery time, registers the
 * channel and schedules the message.
 */
#include "levelflow/timers/NotificationHandler.h"

#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Device.h"
#include "platform/services/Notifications.h"
#include "platform/services/WallClock.h"

namespace {

constexpr char kPermission[] = "android.permission.POST_NOTIFICATIONS";
// Android asks for the notification permission at run time from API level 33 on, so up to 32 there
// is nothing to request.
constexpr int kLastApiLevelWithoutPermission = 32;

// Minutes after the player left.
enum Reminder {
  Notification1Day = 1440,
  Notification2Day = 2880,
  Notification3Day = 4320,
  Notification5Day = 7200,
  Notification7Day = 10080,
  Notification10Day = 14400,
  Notification14Day = 20160,
  Notification21Day = 30240,
  Notification30Day = 43200,
};

// RescheduleNotifications walks this list, so a new Reminder value has no effect until it is added
// here too.
constexpr Reminder kReminders[] = {Notification1Day,  Notification2Day,  Notification3Day,
                                   Notification5Day,  Notification7Day,  Notification10Day,
                                   Notification14Day, Notification21Day, Notification30Day};

}  // namespace

void NotificationHandler::OnWake() {
  // A copy that wakes in a later scene removes its own object, so the first handler stays the
  // shared one.
  if (Instance) {
    Destroy(Object());
  } else {
    Instance = this;
    Object().KeepAcrossScenes();
  }
  SeekPermission();
}

void NotificationHandler::SeekPermission() {
  if (GetApiLevel() <= kLastApiLevelWithoutPermission) {
    AllowedAndroidNotification = true;
    return;
  }
  if (Device::Get().HasPermission(kPermission)) {
    Log::Info("permission granted!!");
    AllowedAndroidNotification = true;
    return;
  }
  // The answer comes through a callback, so the flag keeps its value until then and a loss of
  // focus in between schedules according to that value.
  Device::Get().RequestPermission(kPermission, *this, [this](PermissionAnswer answer) {
    // Returns before the assignment below, which leaves the flag as it was.
    if (answer == PermissionAnswer::DeniedForGood)
      return Log::Info("{} PermissionDeniedAndDontAskAgain", kPermission);
    AllowedAndroidNotification = answer == PermissionAnswer::Granted;
    Log::Info("{} PermissionCallbacks_Permission{}", kPermission,
              AllowedAndroidNotification ? "Granted" : "Denied");
  });
}

int NotificationHandler::GetApiLevel() const { return Device::Get().apiLevel; }

void NotificationHandler::OnFocus(bool focused) {
  if (focused) return CancelNotifications();
  if (AllowedAndroidNotification) RescheduleNotifications();
}

void NotificationHandler::CancelNotifications() { Notifications::CancelAll(); }

// Each delay counts from this call, so the series restarts whenever the player leaves. Texts are
// drawn separately for each reminder and may repeat. Nothing is cancelled here: the previous
// series is cleared when focus returns.
void NotificationHandler::RescheduleNotifications() {
  for (const Reminder minutes : kReminders) {
    ScheduleNotificationInMinutes(PickRandom(TextNotificationDailyValues), minutes, kReminderChannel);
  }
}

void NotificationHandler::ScheduleNotificationInMinutes(const std::string& body, int minutesFromNow,
                                                        const std::string& channelId) {
  // The factor 60.0 makes the product a double. For example, 1440 minutes become 86400 seconds,
  // which is one day from now.
  ScheduleNotification(TitleNotification, body, WallClock::Now() + SpanOfSeconds(minutesFromNow * 60.0),
                       channelId);
}

void NotificationHandler::ScheduleNotification(const std::string& title, const std::string& body,
                                               Date deliveryTime, const std::string& channelId,
                                               const std::string& /*icon*/) {
  // Android needs a channel to exist before a notification is posted to it, so registration comes
  // first. The id also serves as the channel's visible name.
  Notifications::RegisterChannel(
      {channelId, channelId, "Generic notifications", NotificationChannel::kHighImportance});
  Notifications::Schedule({title, body, "icon_0", "icon_1", deliveryTime, channelId});
}
