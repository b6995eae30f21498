/*
 * Builds the currency bar and hands its parts to the two managers that work with it. AddCounter
 * makes one counter and stores its parts straight into the MoneyController through references, and
 * AddCounters then copies some of them to the UiWindowManager. It has to run before AddFailScreen
 * and AddHomeFront, which dereference the UIScoreGroupRoot and UIScoreGroup set here.
 */
#include "content/screens/Counters.h"

#include "content/scenes/SceneFrame.h"
#include "content/screens/Notices.h"
#include "content/sounds/Sounds.h"
#include "content/tables/Currencies.h"
#include "content/ui/Rewards.h"
#include "core/economy/MoneyController.h"
#include "levelflow/start/UiWindowManager.h"
#include "meta/league/RankData.h"
#include "platform/ui/Layouts.h"

namespace {

struct PlayerProfile {
  explicit PlayerProfile(const Catalog&) {}

  Ref<RankData> rank = CreateAsset<RankData>("PlayerRank");
};

// The references are bound to fields of the MoneyController, so whatever AddCounter assigns to
// them lands in the hub.
struct Counter {
  std::string icon;
  float width;
  Ref<SceneObject>& group;
  Ref<UiImage>& image;
  Ref<UiText>& text;
  Ref<UIAnimation>& spendFlight;
  Ref<SceneObject>& notEnough;
};

void AddCounter(const SceneFrame& frame, SceneObject& row, const Counter& counter) {
  constexpr float kIconSize = 96;
  SceneObject& group = kit::Group(row, counter.icon, {}, {counter.width, kIconSize});
  kit::Panel(group, "Plate", {15, 0}, {counter.width - 30, 80}, kit::Surface::Plate);
  counter.group = group;
  // Puts the icon flush with the left end: for a width of 270 its centre is at (96 - 270) / 2 =
  // -87, and its left edge at -135, half the width.
  counter.image = kit::Icon(group, counter.icon, {(kIconSize - counter.width) / 2, 0}, kIconSize);
  counter.text = kit::Value(group, "Amount", {kIconSize / 2 - 10, 2}, {counter.width - kIconSize - 14, 70},
                            kit::Light());
  // Beside the bar, not in it, so that it also flies while its counter is hidden.
  counter.spendFlight = kit::Flight(frame.Layer(UiLayer::Top), counter.icon);
  counter.spendFlight->SpawnPoint = counter.image->Object();
  counter.spendFlight->OneWay = true;
  // The icon's name completes the term, as in "notice.need.key".
  counter.notEnough = AddNotice(frame, "notice.need." + counter.icon, counter.icon);
}

}  // namespace

void AddCounters(const SceneFrame& frame) {
  auto& hub = frame.Manager<MoneyController>();
  const auto& currencies = frame.catalog.Get<Currencies>();
  hub.Money = currencies.money;
  hub.Star = currencies.stars;
  hub.Hammer = currencies.hammers;
  hub.Key = currencies.keys;
  hub.PlayerRankData = frame.catalog.Get<PlayerProfile>().rank;
  hub.HammerActiveForNow = hub.KeyActiveForNow = true;
  hub.FailRewardedWindow = AddNotice(frame, "Fail Rewarded Video", "video");
  hub._TransitionSound = frame.catalog.Get<Sounds>().window;

  SceneObject& root = kit::Screen(frame.Layer(UiLayer::Counters), "CountersRoot");
  // The four widths, 180 + 195 + 215 + 270 = 860, and three gaps of 8 fill the 884 exactly, so a
  // wider counter needs a wider row. The row's left edge, at 78 - 442 = -364, leaves room for the
  // restart button that the fail screen puts at x = -450.
  SceneObject& row = kit::Row(root, "Bar", {78, theme::kCountersY}, {884, 110}, 8);
  row.Get<StackLayout>().alignment = Anchor::kRight;
  AddCounter(
      frame, row,
      {"key", 180, hub.KeyGroup, hub.KeyImage, hub.KeyText, hub.UIAnimationKeyFromUi, hub.KeyNotEnough});
  AddCounter(frame, row,
             {"hammer", 195, hub.HammerGroup, hub.HammerImage, hub.HammerText, hub.UIAnimationHammerFromUi,
              hub.HammerNotEnough});
  AddCounter(frame, row,
             {"star", 215, hub.StarGroup, hub.StarImage, hub.StarText, hub.UIAnimationStarFromUi,
              hub.StarNotEnough});
  AddCounter(frame, row,
             {"money", 270, hub.MoneyGroup, hub.MoneyImage, hub.MoneyText, hub.UIAnimationMoneyFromUi,
              hub.MoneyNotEnough});
  // Only after AddCounter has filled in the groups can they be hidden.
  hub.HammerGroup->SetActive(false);
  hub.KeyGroup->SetActive(false);

  auto& windows = frame.Manager<UiWindowManager>();
  windows.UIScoreGroupRoot = root;
  windows.UIScoreGroup = row;
  windows.KeyGroup = hub.KeyGroup;
  windows.MoneyImage = hub.MoneyImage;
  windows.StarImage = hub.StarImage;
  windows.HammerImage = hub.HammerImage;
  windows.KeyImage = hub.KeyImage;
  windows.Keys = currencies.keys;
}
