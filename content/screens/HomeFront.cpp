/*
 * Fills the front of the home screen, where the next battle is announced and started, and hands
 * its parts to the managers that update them. The level's description gives the poster its face
 * and its mission, and the rest is filled in by the EnemyLevelManager and the UiWindowManager.
 * AddCounters must have run first, as the premium banner listens to the counters' row.
 */
#include "content/screens/HomeFront.h"

#include "battle/roster/EnemyLevelManager.h"
#include "content/levels/LevelDescription.h"
#include "content/scenes/SceneFrame.h"
#include "content/screens/HomeLayout.h"
#include "content/screens/StarOffer.h"
#include "content/ui/Kit.h"
#include "content/ui/Portraits.h"
#include "core/flow/MenuController.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/start/UiWindowManager.h"
#include "levelflow/widgets/LocalizationManager.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiEffects.h"
#include "toolkit/events/StepRelays.h"

namespace {

// Picks the face for the poster: the boss if there is one, otherwise the first enemy of the first
// fight that has any. A level without enemies gets the first bandit look, so there is always a
// portrait. The outfit number wraps around the list of looks: with five looks, outfit 7 would give
// look 2. A boss's outfit doesn't wrap and has to be a valid index.
Ref<Sprite> MostWanted(const LevelDescription& level) {
  if (level.boss) return PortraitOf(kBossLooks.at(level.boss->outfit));
  for (const FightDescription& fight : level.fights) {
    if (!fight.enemies.empty())
      return PortraitOf(kBanditLooks[fight.enemies.front().outfit % kBanditLooks.size()]);
  }
  return PortraitOf(kBanditLooks.front());
}

void AddBounty(SceneObject& poster, EnemyLevelManager& roster) {
  SceneObject& bounty = kit::Group(poster, "Bounty", {0, -262});
  kit::Label(bounty, "home.reward", {-120, 0}, {220, 64}, kit::Dark(44).In(theme::kTimber));
  kit::Icon(bounty, "money", {42, 0}, 76);
  roster._rewardText = kit::Value(bounty, "Amount", {170, 2}, {160, 80}, kit::Dark(66).Left());
  // Hangs on the poster and not in the bounty group, so its place is measured from the poster's
  // centre.
  roster._rewardTextX2Bonus = kit::Icon(poster, "booster-double", {262, -290}, 140).Object();
  kit::Pulse(*roster._rewardTextX2Bonus);
  roster._rewardTextX2Bonus->SetActive(false);
}

SceneObject& AddWantedPoster(SceneObject& front, EnemyLevelManager& roster, const LevelDescription& level) {
  const BoxStyle paper{theme::kParchment, theme::kOldParchment, 14, 7, theme::kTimber};
  // Between the strip and the cowboy's hat.
  SceneObject& place = kit::Group(front, "PosterPlace", {0, 392});
  // The scale sits on a group around the poster, which keeps it apart from the poster's own tilt
  // and pop. On the screen the poster is 670 * 0.9 = 603 high, from about y = 90 to 694.
  place.SetLocalScale(0.9f);
  SceneObject& poster = kit::Box(place, "WantedPoster", {}, {560, 670}, paper).Object();
  poster.SetLocalEuler({0, 0, 1.5f});
  poster.Add<SoftShadow>();
  kit::PopIn(poster);
  for (const float x : {-236.f, 236.f}) kit::Icon(poster, "bullet-hole", {x, 292}, 52);
  kit::Value(poster, "Heading", {0, 254}, {420, 110}, kit::Dark(92)).Object().Add<LocalizationUIText>().key =
      "home.wanted";

  const BoxStyle backdrop{Color::Hex(0xF0C987), Color::Hex(0xC98A52), 8, 6, theme::kLeather};
  kit::Box(poster, "Frame", {0, 46}, {400, 300}, backdrop);
  roster._targetImage = kit::Image(poster, "Target", nullptr, {0, 46}, {288, 288});
  // The image above starts without a sprite. Portrait and mission text are given to the roster as
  // data, for it to put on the poster.
  roster._missionSprite = MostWanted(level);
  roster._missionText = kit::Value(poster, "Mission", {0, -164}, {500, 108}, kit::Dark(44).Wrapped().Name());
  roster._levelMissionText = level.mission;
  AddBounty(poster, roster);
  return poster;
}

void AddBattleButton(SceneObject& front, UiWindowManager& windows) {
  UiButton& battle = kit::ButtonWithIcon(front, "Battle", "home.battle", "tab-battle", {0, -800},
                                         kit::Tone::Red, {620, 210});
  battle.Object().Add<Shine>();
  kit::Pulse(battle.Object(), 0.04f);
  // The click doesn't start the battle directly but goes through the window manager's check.
  battle.Clicked.Wire(windows, &UiWindowManager::ChallengeWindowCheckInStart);
  windows.AcceptButton = battle;
  // Just above the button: the button's top is at -800 + 105 = -695, and the tip's lower edge at
  // -620 - 55 = -675.
  windows.UpgradeTipText = kit::Value(front, "UpgradeTip", {0, -620}, {660, 110}, kit::Light(42).Wrapped());
  windows.UpgradeTipText->Object().SetActive(false);
}

void AddBoosterButton(SceneObject& column, UiWindowManager& windows) {
  SceneObject& button = kit::SideButton(column, "Boosters", "booster-dynamite", "home.boosters").Object();
  // The shine is added switched off, to be turned on when the button should draw the eye.
  button.Add<Shine>().SetEnabled(false);
  // Swells to 1.1 and shrinks back without end, since Yoyo plays every second round backwards.
  button.Add<TweenPlayer>(
      [](SceneObject& it) { return tween::Scale(it, 1.1f, 0.4f).Looped(kEndless, LoopKind::Yoyo); });
  windows.BoosterMainMenuButton = button;
  // Taken by position: the second child that SideButton makes. A change to the order of the parts
  // there would hide the wrong one.
  windows.BoosterButtonUnlockPart = button.Child(1);
  windows.BoosterButtonUnlockPart->SetActive(false);

  // Covers the button with the lock and the level that opens it, all under one object, so that a
  // single switch removes them.
  SceneObject& locked = kit::Screen(button, "Locked");
  kit::Icon(locked, "lock", {48, 48}, 76);
  kit::Label(locked, "home.level", {-30, -50}, {90, 50}, kit::Light(theme::kSmallText));
  windows.UnlockLevelBoosterText =
      kit::Value(locked, "Level", {48, -50}, {60, 50}, kit::Light(theme::kSmallText).Left());
  windows.BoosterButtonLockPart = locked;
}

// A premium level starts by itself, so its banner stands over the battle.
void AddPremiumBanner(const SceneFrame& frame, UiWindowManager& windows) {
  SceneObject& plate =
      kit::Panel(frame.Layer(UiLayer::Battle), "Premium", {0, 970}, {520, 90}, kit::Surface::Plate).Object();
  kit::Icon(plate, "crown", {-215, 6}, 100);
  kit::Label(plate, "home.premium", {-10, 2}, {290, 70}, kit::Light(44));
  windows.PremiumLevelInStartMultiplierText =
      kit::Value(plate, "Factor", {190, 2}, {110, 80}, kit::Light(60).In(theme::kGold));
  windows.PremiumLevelInStart = plate;
  plate.SetActive(false);
  // The counters' row coming into view ends the banner's time, whoever shows the row.
  windows.UIScoreGroup->Add<OnEnableEvent>().OnEnableEvents.Wire(plate, &SceneObject::SetActive, false);
}

}  // namespace

void AddHomeFront(const SceneFrame& frame, const HomeLayout& home, const LevelDescription& level) {
  auto& windows = frame.Manager<UiWindowManager>();
  windows.MainMenuRoot = home.root;
  windows.BackgroundWindow = home.front;
  windows.MenuButtons = home.tabs;

  // Added to a list, so other texts can show the level's name as well.
  frame.Manager<MenuController>().LevelName.push_back(
      kit::Value(home.front, "LevelName", {0, 1008}, {380, 100}, kit::Light(76).Name()));
  // Stored before the next statement, which passes the same poster on to the UnlockController.
  windows.StartGameWantedImage = AddWantedPoster(home.front, frame.Manager<EnemyLevelManager>(), level);
  frame.Manager<UnlockController>().StarGameWanted = windows.StartGameWantedImage;
  AddBattleButton(home.front, windows);
  AddBoosterButton(home.leftColumn, windows);
  AddStarOffer(frame, home.front);
  AddPremiumBanner(frame, windows);
}
