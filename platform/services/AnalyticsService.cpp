/*
 * Turns each analytics, package and wallet call into one ServiceLog entry made of a kind, a name
 * and optional details. Nothing is kept between calls, so these functions neither check their
 * order nor filter repeats.
 */
#include "platform/services/AnalyticsService.h"

#include "platform/services/ServiceLog.h"

using ServiceLog::Record;

namespace AnalyticsService {
namespace {

// Takes a plain int, so a number outside FlowReason is possible; 7, like kFlowOther, gives
// "other".
std::string ReasonName(int reason) {
  if (reason == kFlowRewardedVideo) return "rewarded_video";
  return reason == kFlowProgression ? "progression" : "other";
}

}  // namespace

void GameplayStarted() { Record("app", "gameplay_started"); }
void MainMenuLoaded() { Record("app", "main_menu_loaded"); }
void EnablePushNotifications() { Record("app", "push_notifications_on"); }

void LevelStarted(int level) { Record("level", "started", {{"level", level}}); }
void LevelFailed(std::string_view reason, int percentCompleted) {
  // The percentage is written as given, without clamping to 0..100.
  Record("level", "failed", {{"reason", std::string(reason)}, {"percent_completed", percentCompleted}});
}
// Carries no level number, so a reader of the log must take it from the "started" entry before it.
void LevelCompleted() { Record("level", "completed"); }

void TutorialStepStarted(int step) { Record("tutorial", "started", {{"step", step}}); }
void TutorialStepFailed() { Record("tutorial", "failed"); }
void TutorialStepCompleted() { Record("tutorial", "completed"); }

void DesignEvent(std::string_view name) { Record("design", name); }
// The overload without a value writes no details at all, which keeps "no value" distinct from a
// value of 0.
void DesignEvent(std::string_view name, float value) { Record("design", name, {{"value", value}}); }
void Attribution(std::string_view name) { Record("attribution", name); }
void RewardedAdSuggested(std::string_view placement) {
  Record("video_suggested", placement, {{"placement_type", "default"}});
}

// The direction lies in "flow" alone and the amounts keep the sign they came with: spending 50 of
// 200 is passed as gained = false, amount 50 and finalAmount 150, and logged as a "sink" of 50.
void Resource(const ResourceFlow& flow) {
  Record("resource", flow.itemId,
         {{"flow", flow.gained ? "source" : "sink"},
          {"currency", flow.currency},
          {"amount", flow.amount},
          {"final_amount", flow.finalAmount},
          {"item_type", flow.itemType},
          {"reason", ReasonName(flow.reason)}});
}

}  // namespace AnalyticsService

namespace PackageRegistry {
namespace {

// Names the package by its analyticsName only. Register writes the same "package" detail beside
// the id, display name and version, so that detail ties later news to the registration.
void Report(const FeaturePackage& package, std::string_view news) {
  Record("package", news, {{"package", std::string(package.analyticsName)}});
}

}  // namespace

void Register(const FeaturePackage& package) {
  Record("package", "registered",
         {{"package", std::string(package.analyticsName)},
          {"id", std::string(package.id)},
          {"display_name", std::string(package.displayName)},
          {"version", std::string(package.version)}});
}

void ReportInstalled(const FeaturePackage& package) { Report(package, "installed"); }
void ReportEnabled(const FeaturePackage& package, bool enabled) {
  Report(package, enabled ? "enabled" : "disabled");
}
void ReportSuggested(const FeaturePackage& package) { Report(package, "suggested"); }
void ReportTriggered(const FeaturePackage& package) { Report(package, "triggered"); }

}  // namespace PackageRegistry

namespace KitWallet {

// Crediting 5 and then 3 writes two entries, not a sum of 8.
void Credit(std::string_view currency, int amount) {
  Record("wallet", "credited", {{"currency", std::string(currency)}, {"amount", amount}});
}

}  // namespace KitWallet
