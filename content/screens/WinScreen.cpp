/*
 * Builds the win screen, hidden, and hands its parts to the managers that fill and show them.
 * AddWinScreen makes the root, then the reward screen inside it, then the hat screen and the
 * resting place of the strip. The order of its calls matters: the earnings start their flights
 * from the head-shot number that AddStatistics registers, and the decline button reaches for the
 * first multiplier entry, so it follows the wheel. The earnings and the choice stay inactive, and
 * the caller gets references with which to bring them out in turn.
 */
#include "content/screens/WinScreen.h"

#include "content/scenes/SceneFrame.h"
#include "content/screens/HatScreen.h"
#include "content/screens/MultiplierWheel.h"
#include "content/screens/Notices.h"
#include "content/screens/ProgressStrip.h"
#include "content/ui/Rewards.h"
#include "core/economy/MoneyController.h"
#include "core/flow/MenuController.h"
#include "levelflow/progress/LevelTimer.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/start/UiWindowManager.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/ui/UiEffects.h"

namespace {

constexpr float kStatisticsY = 270;
// Cards are 234 wide, so 16 lie between neighbours. The centres fall at -375, -125, 125 and 375,
// and the outer edges at 492 either side, which matches the 984 width of the earnings panel.
constexpr float kCardSpacing = 250;
// After the wheel's own button, which comes first as the offer the screen makes.
constexpr float kDeclineDelay = 0.8f;

void AddTitle(const SceneFrame& frame, SceneObject& menu) {
  kit::Rays(menu, {0, 600}, 1000).color.a = 0.5f;
  // The badges go on the banner's parent object, which is also what pops in, so that they grow
  // together with the title.
  SceneObject& banner = *kit::Banner(menu, "win.title", {0, 620}, 720).Object().Parent();
  for (const float x : {-360.f, 360.f}) kit::Icon(banner, "sheriff", {x, 4}, 170);
  kit::PopIn(banner);
  KeepNoticesClearOf(banner);
  kit::Confetti(menu, {0, 620});

  auto& windows = frame.Manager<UiWindowManager>();
  UiText& level = kit::Value(menu, "LevelName", {0, 482}, {480, 80}, kit::Light(60).Name());
  frame.Manager<MenuController>().LevelName.push_back(level);
  windows.LevelNumberInWinScreen = level.Object();
  windows.BonusLevelTextInWinScreen =
      kit::Label(menu, "home.premium", {0, 482}, {480, 80}, kit::Light(60)).Object();
  // It shares its place with the level's name, so only one of the two may show at a time.
  windows.BonusLevelTextInWinScreen->SetActive(false);

  auto& unlock = frame.Manager<UnlockController>();
  unlock.HardLevelObject = kit::Group(menu, "PremiumFactor", {370, 476});
  kit::Icon(*unlock.HardLevelObject, "crown", {-60, 4}, 90);
  unlock.HardLevelMultiplierText =
      kit::Value(*unlock.HardLevelObject, "Factor", {55, 0}, {120, 80}, kit::Light(64).In(theme::kGold));
  unlock.HardLevelObject->SetActive(false);
}

// `column` counts from the middle of the row of four.
UiText& AddStatistic(SceneObject& menu, float column, std::string_view icon, std::string_view term) {
  // The term both names the card and captions it, so each card needs its own term.
  SceneObject& card = kit::Panel(menu, std::string(term), {column * kCardSpacing, kStatisticsY}, {234, 290},
                                 kit::Surface::Card)
                          .Object();
  kit::PopIn(card);
  kit::Icon(card, icon, {0, 76}, 104);
  kit::Label(card, term, {0, -96}, {214, 50}, kit::Dark(theme::kSmallText).In(theme::kTimber));
  return kit::Value(card, "Value", {0, -24}, {200, 86}, kit::Dark(theme::kLargeText));
}

void AddStatistics(const SceneFrame& frame, SceneObject& menu) {
  auto& unlock = frame.Manager<UnlockController>();
  unlock._killNumber = AddStatistic(menu, -1.5f, "skull", "win.kills");
  unlock._headShootNumber = AddStatistic(menu, -0.5f, "head-shot", "win.headShots");
  unlock._accuracyNumber = AddStatistic(menu, 0.5f, "target", "win.accuracy");
  frame.Manager<LevelTimer>().timerText = AddStatistic(menu, 1.5f, "clock", "win.seconds");

  auto& windows = frame.Manager<UiWindowManager>();
  SceneObject& league = kit::Group(menu, "LeagueXp", {-380, 476});
  kit::Icon(league, "xp", {-62, 0}, 84);
  windows.LeagueWinScreenXPText = kit::Value(league, "Amount", {60, 0}, {140, 80}, kit::Light(56).Left());
  windows.LeagueWinScreenXP = league;
  league.SetActive(false);
}

// Blank until the hub knows the amount: the stars are worked out a moment after the card shows.
UiText& AddEarning(SceneObject& panel, const std::string& icon, float x) {
  kit::Icon(panel, icon, {x - 85, 0}, 116);
  return kit::Value(panel, "Earned-" + icon, {x + 68, 2}, {176, 100}, kit::Light(theme::kLargeText).Left());
}

UIAnimation& AddFlight(SceneObject& menu, const std::string& icon, SceneObject& from, SceneObject& to) {
  UIAnimation& flight = kit::Flight(menu, icon);
  flight.SpawnPoint = from;
  flight.TargetPointToGo = to;
  return flight;
}

SceneObject& AddEarnings(const SceneFrame& frame, SceneObject& menu) {
  auto& hub = frame.Manager<MoneyController>();
  SceneObject& panel = kit::Panel(menu, "Earnings", {0, -10}, {984, 190}, kit::Surface::Leather).Object();
  kit::PopIn(panel);
  // Each entry reaches from 143 left of its x to 156 right of it. So the three take -453 to -154,
  // -118 to 181 and 182 to 481, all within the panel's 492 either side.
  hub.EarnMoneyScore = AddEarning(panel, "money", -310);
  hub.EarnStarScore = AddEarning(panel, "star", 25);
  hub.EarnHammerScore = AddEarning(panel, "hammer", 325);
  panel.SetActive(false);
  frame.Manager<UiWindowManager>().OutPutObjects = panel;

  SceneObject& headShots = frame.Manager<UnlockController>()._headShootNumber->Object();
  // Finds the icon, not the amount, whose name starts with "Earned-". The names searched for here
  // must match those given to AddEarning.
  SceneObject& stars = *panel.FindNamed("star");
  // This star flies only to the panel's own icon. The four flights below end at the hub's counter
  // images, which must exist by now.
  hub.UIAnimationBonusStarFromUi = AddFlight(menu, "star", headShots, stars);
  hub.uIAnimationForHeadShot = AddFlight(menu, "money", headShots, hub.MoneyImage->Object());
  hub.uIAnimationForKill = AddFlight(menu, "money", *panel.FindNamed("money"), hub.MoneyImage->Object());
  hub.uIAnimationForStar = AddFlight(menu, "star", stars, hub.StarImage->Object());
  hub.uIAnimationForHammer = AddFlight(menu, "hammer", *panel.FindNamed("hammer"), hub.HammerImage->Object());
  return panel;
}

// Its face is transparent under the wheel's button. Without a wheel, the rules bring it out.
void AddDeclineButton(const SceneFrame& frame, SceneObject& choice) {
  auto& unlock = frame.Manager<UnlockController>();
  auto& windows = frame.Manager<UiWindowManager>();
  UiButton& decline = kit::Button(choice, "NoThanks", "No Thanks", {0, -960}, kit::Tone::Green, {480, 150});
  SceneObject& object = decline.Object();
  object.Get<UiImage>().color.a = 0;
  object.Add<Shine>().SetEnabled(false);
  windows.NoThanksButton = kit::PopInButton(decline, kDeclineDelay);
  // Relies on the text being the first child of the kit's button.
  windows.NoThanksButtonText = object.Child(0).Get<UiText>();
  unlock.NoThanksButton = decline;

  decline.Clicked.Wire(unlock, &UnlockController::ShowAdsAfterWin);
  decline.Clicked.Wire(unlock, &UnlockController::CalculateClaim);
  // Hides the first multiplier entry, so the list must not be empty here.
  decline.Clicked.Wire(*windows.MultiplierSettings.front(), &SceneObject::SetActive, false);
}

// Child 0 is the booster's name, and child 0 of child 1 its picture.
void AddHousePrize(const SceneFrame& frame, SceneObject& menu) {
  SceneObject& prize = kit::Panel(menu, "HousePrize", {0, -860}, {700, 240}, kit::Surface::Card).Object();
  kit::Value(prize, "Name", {110, 0}, {420, 180}, kit::Dark(56).Wrapped().Name());
  // Both parts are found by position, so anything added later belongs after this slot.
  kit::Image(kit::Group(prize, "Slot", {-220, 4}), "Picture", nullptr, {}, {180, 180});
  kit::PopIn(prize);
  prize.SetActive(false);
  frame.Manager<UnlockController>()._HousePrize = prize;
}

}  // namespace

WinScreen AddWinScreen(const SceneFrame& frame) {
  SceneObject& root = kit::Screen(frame.Layer(UiLayer::Results), "WinScreen");
  root.SetActive(false);
  kit::Dimmer(root);
  frame.Manager<MenuController>().WinScreen = root;

  SceneObject& menu = kit::Screen(root, "RewardScreen");
  frame.Manager<MoneyController>().Menu01Win = menu;
  AddTitle(frame, menu);
  AddStatistics(frame, menu);
  SceneObject& earnings = AddEarnings(frame, menu);
  SceneObject& choice = kit::Screen(menu, "Choice");
  choice.SetActive(false);
  AddMultiplierWheel(frame, choice);
  AddDeclineButton(frame, choice);
  AddHousePrize(frame, menu);

  AddHatScreen(frame, root);
  // It hangs on the root and not on the reward screen, so hiding that screen leaves the strip's
  // place active.
  frame.Manager<UiWindowManager>().WinScreenPoint = AddStripPlace(root);
  return {root, earnings, choice};
}
