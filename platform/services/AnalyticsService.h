// The publisher's analytics, its package registry and its wallet. Each call becomes an entry of the
// ServiceLog; the comments give the entry's kind and name.
#pragma once

#include <string>
#include <string_view>

// Why a currency was gained or spent.
enum FlowReason : int { kFlowRewardedVideo, kFlowProgression, kFlowOther };

namespace AnalyticsService {

// "app": "gameplay_started", "main_menu_loaded", "push_notifications_on"
void GameplayStarted();
void MainMenuLoaded();
void EnablePushNotifications();

// "level": "started", "failed", "completed"
void LevelStarted(int level);
void LevelFailed(std::string_view reason, int percentCompleted);
void LevelCompleted();

// "tutorial": "started", "failed", "completed"
void TutorialStepStarted(int step);
void TutorialStepFailed();
void TutorialStepCompleted();

// "design", "attribution", "video_suggested": the text given
void DesignEvent(std::string_view name);
// With the details "value".
void DesignEvent(std::string_view name, float value);
void Attribution(std::string_view name);
void RewardedAdSuggested(std::string_view placement);

struct ResourceFlow {
  bool gained;
  std::string currency;
  float amount;
  float finalAmount;
  std::string itemType;
  std::string itemId;
  int reason;  // a FlowReason
};
// "resource": the item's id, with the details "flow" ("source" or "sink"), "currency", "amount",
// "final_amount", "item_type" and "reason"
void Resource(const ResourceFlow& flow);

}  // namespace AnalyticsService

// A self-contained feature that reports to the publisher how it is being used.
struct FeaturePackage {
  std::string_view id;
  std::string_view displayName;
  std::string_view analyticsName;
  std::string_view version;
};

// "package": "registered", "installed", "enabled", "disabled", "suggested", "triggered"
namespace PackageRegistry {

void Register(const FeaturePackage& package);
void ReportInstalled(const FeaturePackage& package);
void ReportEnabled(const FeaturePackage& package, bool enabled);
void ReportSuggested(const FeaturePackage& package);
void ReportTriggered(const FeaturePackage& package);

}  // namespace PackageRegistry

// The publisher's own store of currencies, apart from the game's; it keeps the balances.
// "wallet": "credited", with the details "currency" and "amount"
namespace KitWallet {

void Credit(std::string_view currency, int amount);

}  // namespace KitWallet
