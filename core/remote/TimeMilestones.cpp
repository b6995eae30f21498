// OstraRemoteConfigManager: the attribution milestones for days since the install and minutes of play.
#include "core/remote/OstraRemoteConfigManager.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/WallClock.h"
#include "platform/storage/Preferences.h"

namespace {

constexpr char kInstallDateKey[] = "InstallDate";
constexpr std::array kRetentionDays{1, 2, 3, 7, 14};
constexpr std::array kSessionMinutes{5, 10, 20, 30};

// A stored date that does not parse counts as absent.
Date LoadOrRecordInstallDate() {
  if (const std::optional<Date> stored = Date::FromIsoText(Preferences::GetString(kInstallDateKey)))
    return *stored;
  const Date now = WallClock::Now();
  Preferences::SetString(kInstallDateKey, now.IsoText());
  Preferences::Flush();
  Log::Info("InstallDateKey");
  return now;
}

// False when that day has been recorded before.
bool RecordRetentionDay(int day) {
  const std::string key = fmt::format("Day{}Launch", day);
  if (Preferences::Has(key)) return false;
  Log::Info("Retention_D{}", day);
  Preferences::SetInt(key, 1);
  Preferences::Flush();
  return true;
}

}  // namespace

void OstraRemoteConfigManager::RetentionAnalyticCheck() {
  const Date installDate = LoadOrRecordInstallDate();
  timeSinceInstall = WallClock::Now() - installDate;
  if (timeSinceInstall < std::chrono::days(1)) RecordRetentionDay(0);
  for (const int day : kRetentionDays) {
    if (timeSinceInstall >= std::chrono::days(day) && RecordRetentionDay(day)) {
      AnalyticsService::Attribution(fmt::format("Retention_D{}", day));
    }
  }
}

void OstraRemoteConfigManager::SeasonStartForUAAnalytic() {
  sessionDuration = 0;
  reachedDurations = {};
}

void OstraRemoteConfigManager::SeasonCountUpdate() {
  sessionDuration += Time::Delta();
  for (size_t i = 0; i < kSessionMinutes.size(); ++i) {
    if (reachedDurations[i] || sessionDuration / 60 < kSessionMinutes[i]) continue;
    reachedDurations[i] = true;
    Log::Info("Session reached {} minutes.", kSessionMinutes[i]);
    AnalyticsService::Attribution(fmt::format("Session_time_{}", kSessionMinutes[i]));
  }
}

void OstraRemoteConfigManager::DesignEvent(std::string_view value) { AnalyticsService::DesignEvent(value); }
