/*
 * Builds gift cards and wires each into a claim cycle. AddGift puts a BonusMoney on the card: a
 * tap on the claim button goes to it, and for a video gift the ad's success, failure and closing
 * come back to it as events. AddCooldown adds the TimerDay and gives it the claim button and the
 * waiting panel to swap. AddShopPage hands three such timers to MenuNotifications for the tab's
 * badge, while AddNoStarOffer puts one card in a hidden window for UiWindowManager.
 */
#include "content/offers/Gifts.h"

#include "content/scenes/SceneFrame.h"
#include "content/screens/Moments.h"
#include "content/tabs/TabRow.h"
#include "content/ui/Rewards.h"
#include "core/ads/BonusMoney.h"
#include "core/flow/SaveLoadManager.h"
#include "levelflow/start/UiWindowManager.h"
#include "levelflow/tabs/MainMenuButtonAnim.h"
#include "levelflow/tabs/MenuNotifications.h"
#include "levelflow/timers/TimerDay.h"
#include "platform/text/Translations.h"
#include "toolkit/events/StepRelays.h"

namespace {

using namespace theme;

struct Gift {
  std::string name;  // of its row in the remote cooldown list
  // Given separately because it does not follow from the name: the money gift uses one string for
  // both, the others append "Timer".
  std::string timerKey;
  MoneyType type;
  std::string icon;  // the currency's, and the end of the gift's terms
  std::string picture;
  bool needsVideo = true;
};

// Shared by the claim button and the cooldown panel, so that one stands exactly where the other
// was.
constexpr Vec2 kClaimPlace{210, -120}, kClaimSize{440, 170};

TimerDay& AddCooldown(SceneObject& card, const Gift& gift, UiButton& claim) {
  SceneObject& waiting = kit::Panel(card, "Cooldown", kClaimPlace, kClaimSize, kit::Surface::Inset).Object();
  waiting.SetActive(false);
  kit::Icon(waiting, "clock", {-150, 0}, 96);
  kit::Label(waiting, "gift.back", {52, 44}, {290, 50}, kit::Dark(kSmallText).In(kTimber));

  // On the card rather than on the button or the panel, so that hiding either of those does not
  // deactivate the timer's own object.
  auto& timer = card.Add<TimerDay>();
  timer.TimerKey = gift.timerKey;
  timer.targetButton = claim;
  timer.buttonText = kit::Value(waiting, "TimeLeft", {52, -22}, {290, 76}, kit::Dark(62));
  timer.DisableUIWhenTimerStarts = claim.Object();
  timer.EnableTimerWhenTimerStarts = waiting;
  timer.Notification = true;
  timer.NotificationTitle = {Translations::Of("gift.reminder." + gift.icon)};
  return timer;
}

// The icon doubles as a key: "hammer" gives the card name "Gift-hammer" and the terms
// gift.title.hammer, gift.use.hammer and, in AddCooldown, gift.reminder.hammer. A gift with a new
// icon needs all three terms.
BonusMoney& AddGift(SceneObject& parent, const Gift& gift, Vec2 position) {
  SceneObject& card =
      kit::Panel(parent, "Gift-" + gift.icon, position, {940, 500}, kit::Surface::Card).Object();
  SceneObject& hollow =
      kit::Box(card, "Hollow", {-250, 4}, {380, 430}, {Color::Hex(0xB5693A), kTimber, 28}).Object();
  kit::Rays(hollow, {0, 40}, 370);
  kit::Icon(hollow, gift.picture, {0, 46}, 250);
  kit::Label(card, "gift.title." + gift.icon, {210, 160}, {460, 90}, kit::Dark(64));
  kit::Label(card, "gift.use." + gift.icon, {210, 50}, {460, 110}, kit::Dark(40).In(kTimber).Wrapped());
  UiButton& claim = gift.needsVideo
                        ? kit::VideoButton(card, "Claim", "gift.claim", kClaimPlace, kClaimSize)
                        : kit::Button(card, "Claim", "gift.free", kClaimPlace, kit::Tone::Green, kClaimSize);

  auto& bonus = card.Add<BonusMoney>();
  bonus._UniqName = gift.name;
  bonus._moneyType = gift.type;
  bonus.RewardedAds = bonus.SuggestEvents = gift.needsVideo;
  bonus.starText = kit::Value(hollow, "Amount", {0, -146}, {340, 110}, kit::Light(92));
  bonus._timerDay = AddCooldown(card, gift, claim);
  claim.Clicked.Wire(bonus, &BonusMoney::OnButtonClick);
  // Starts at the centre of the picture: the hollow's {-250, 4} plus the picture's {0, 46} within
  // it.
  bonus._TransferAnimation = kit::Flight(card, gift.icon, {-250, 50});
  if (gift.needsVideo) {
    bonus._ostraAdIntegration = kit::OfferVideo(claim, "");
    bonus._ostraAdIntegration->RWSuccessEvent.Wire(bonus, &BonusMoney::RewardedSuccess);
    bonus._ostraAdIntegration->RWFailedEvent.Wire(bonus, &BonusMoney::RewardVideoFailed);
    // The request held the bar of the home screen's offer too.
    bonus._ostraAdIntegration->RWClosedEvent.Wire(bonus, &BonusMoney::ResumeTimerForBar);
    // The bonus can also report a failure itself, so resuming does not hang on the ad's closing
    // alone.
    bonus.RwInFailed.Wire(bonus, &BonusMoney::ResumeTimerForBar);
  }
  return bonus;
}

}  // namespace

void AddShopPage(const SceneFrame& frame, const HomeLayout& home) {
  SceneObject& page = TabPage(home, Tab::Shop);
  kit::Banner(page, "shop.title", {0, 920});
  auto& badge = frame.Manager<MenuNotifications>();
  // Returns the timer for the badge's field. The rows lie 560 apart and a card is 500 high, which
  // leaves 60 between them.
  const auto addGift = [&](const Gift& gift, float y) {
    BonusMoney& bonus = AddGift(page, gift, {0, y});
    bonus.RwInSuccess.Wire(badge, &MenuNotifications::CheckNotifications);
    return bonus._timerDay;
  };
  badge._shopDailyTimerDay = addGift(
      {"DailyBonusShopMoney", "DailyBonusShopMoney", MoneyType::Money, "money", "money-bag", false}, 520);
  badge._shopHammerTimerDay = addGift(
      {"DailyBonusShopHammer", "DailyBonusShopHammerTimer", MoneyType::Hammer, "hammer", "hammer"}, -40);
  badge._shopKeyTimerDay =
      addGift({"DailyBonusShopKey", "DailyBonusShopKeyTimer", MoneyType::Key, "key", "key"}, -600);

  badge._saveLoadManager = frame.Manager<SaveLoadManager>();
  badge._mainMenuButtonAnimShop = TabOf(home, Tab::Shop);
  badge.ShopNotification = TabBadge(home, Tab::Shop);
  frame.Manager<Moments>().levelStarted.Wire(badge, &MenuNotifications::CancelNotifications);
}

void AddNoStarOffer(const SceneFrame& frame) {
  SceneObject& window = kit::Screen(frame.Layer(UiLayer::UnderCounters), "NoStarOffer");
  window.SetActive(false);
  SceneObject& sheet = kit::Window(window, "shop.noStars", {1020, 690}).sheet;
  // The returned bonus is dropped, so this gift's cooldown has no part in the shop tab's badge.
  AddGift(sheet, {"NoStarInShopOffer", "NoStarInShopOfferTimer", MoneyType::Star, "star", "star"}, {0, -30});
  // Hides the window and keeps it, since the window manager still refers to it.
  kit::CloseButton(sheet, {462, 345}).Clicked.Wire(window, &SceneObject::SetActive, false);
  // Over the screen that called for it, whenever that was built.
  window.Add<OnEnableEvent>().OnEnableEvents.Wire(
      window, [&window] { window.SetSiblingIndex(window.Parent()->ChildCount()); });

  auto& windows = frame.Manager<UiWindowManager>();
  windows.NoStarOfferWindow = window;
  windows.NoStarOfferWindowActive = true;
}
