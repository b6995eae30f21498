/*
 * Builds the level's interface as a hidden screen and hands its parts to the components that drive
 * them. The helpers store what they make in fields of PlayerController or of its
 * EnemyLevelManager, and wire the buttons' events to methods. AddBattleScreen expects the player
 * to have its health, roster and AimGesture by then, since the helpers dereference them. Later
 * siblings are drawn over earlier ones, so the sights come before the gauges and the buttons last.
 */
#include "content/player/BattleScreen.h"

#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "content/levels/LevelDescription.h"
#include "content/player/AimGesture.h"
#include "content/player/Sights.h"
#include "content/scenes/SceneFrame.h"
#include "content/ui/Kit.h"
#include "core/flow/MenuController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/TargetIndicator.h"
#include "toolkit/health/KRV_Health.h"

namespace {

constexpr float kTopRowY = 1100;
constexpr float kBottomRowY = -1070;
constexpr Vec2 kFocusPosition{0, -790};
constexpr float kFocusSize = 300;

void AddHealthBar(SceneObject& screen, PlayerController& player) {
  SceneObject& gauge = kit::Group(screen, "Health", {-290, kTopRowY}, {440, 110});
  // The trail and the filling have the same place and size; the trail is made first so that it
  // lies behind.
  UiImage& trail = kit::Bar(gauge, "Track", {55, 0}, {370, 64}, theme::kCream);
  UiImage& filling = kit::Bar(gauge, "Front", {55, 0}, {370, 64}, theme::kRed);
  // A bar's filling sits in a track image of its own. The front bar's track is switched off, or it
  // would cover the trail.
  filling.Object().Parent()->Get<UiImage>().SetEnabled(false);
  kit::Icon(gauge, "heart", {-165, 0}, 112);
  player._healthBar = gauge;
  player._healthBar1 = player._health->Bar01 = filling;
  player._healthBar2 = player._health->Bar02 = trail;
}

// The tutorial counts bottles, of which the roster knows no total.
void AddKillCount(SceneObject& screen, PlayerController& player, const LevelDescription& level) {
  EnemyLevelManager& roster = *player._enemyLevelManager;
  SceneObject& plate = kit::Panel(screen, "Kills", {350, kTopRowY}, {310, 96}, kit::Surface::Plate).Object();
  const bool bottles = level.kind == LevelKind::Tutorial;
  UiImage& icon = kit::Icon(plate, bottles ? "bottle" : "skull", {-125, 0}, 112);
  // Right-aligned before the slash, with the total left-aligned after it, so that both numbers
  // grow away from it.
  roster._CurrentEnemyText = kit::Value(plate, "Killed", {-22, 2}, {84, 80}, kit::Light(60).Right(), "0");
  kit::Value(plate, "Slash", {38, 2}, {30, 80}, kit::Light(52), "/");
  UiText& total = kit::Value(plate, "Total", {98, 2}, {84, 80}, kit::Light(60).Left());
  if (bottles) {
    // Needs a tutorial level to have at least one fight; the bottles of the first are the total.
    total.SetText(std::to_string(level.fights.front().bottles.size()));
    // Runs at each SettingOff but changes nothing while BreakBottles is zero. After that the plate
    // shows a skull and counts enemies. The captured names are references to objects in the scene,
    // so they stay valid when this function returns.
    player.SettingOff.Wire(total, [&] {
      if (roster.BreakBottles == 0) return;
      icon.sprite = Sprite::Named("skull");
      roster._CurrentEnemyText->SetText(std::to_string(roster._currentKilled));
      total.SetText(std::to_string(roster.CacheTotalEnemies));
    });
  } else {
    // The tutorial leaves this field alone, because the lambda above writes its total.
    roster._TotalEnemyText = total;
  }
  roster._CompletedTickImage = kit::Icon(plate, "tick", {-100, -24}, 80).Object();
  roster._CompletedTickImage->SetActive(false);
  kit::PopIn(*roster._CompletedTickImage);
}

void AddClip(SceneObject& screen, PlayerController& player) {
  SceneObject& plate =
      kit::Panel(screen, "Clip", {-370, kBottomRowY}, {250, 130}, kit::Surface::Plate).Object();
  kit::Icon(plate, "bullet", {-66, 0}, 116);
  player.BulletNumber = kit::Value(plate, "Count", {40, 3}, {130, 110}, kit::Light(88));
  player.BulletNumberParent = plate;
}

void AddReloadBar(SceneObject& screen, PlayerController& player) {
  SceneObject& reloading = kit::Group(screen, "Reloading", {0, -400}, {420, 140});
  kit::Label(reloading, "battle.reloading", {0, 44}, {420, 70}, kit::Light());
  player._reloadImage = kit::Bar(reloading, "Bar", {0, -24}, {380, 44});
  player._reloadImageObjects = reloading;
  reloading.SetActive(false);

  // Stands where the reloading label does: that one is at 44 in a group at -400, so at -356.
  player.ReloadingWarnText =
      kit::Label(screen, "battle.empty", {0, -356}, {420, 70}, kit::Light().In(theme::kGold)).Object();
  player.ReloadingWarnText->SetActive(false);
}

void AddFocusButton(SceneObject& buttons, PlayerController& player) {
  UiButton& button = kit::BareButton(buttons, "Focus", kFocusPosition, Vec2{kFocusSize});
  button.touchPadding = Vec2{40};
  // On the press, not the click: the finger that lands on the button goes on to aim, and lifting
  // it fires.
  button.Pressed.Wire(player.Object().Get<AimGesture>(), &AimGesture::PressFocusButton);

  SceneObject& object = button.Object();
  BoxStyle face = kit::StyleOf(kit::Tone::Red);
  face.radius = BoxStyle::kRound;
  SceneObject& disc = kit::Box(object, "Disc", {}, Vec2{kFocusSize}, face).Object();
  kit::Icon(disc, "crosshair", {0, 8}, kFocusSize * 0.7f);
  kit::PopIn(disc);
  object.SetActive(false);
  player._focusButton = object;
}

void AddCancelButton(SceneObject& buttons, PlayerController& player) {
  UiButton& button = kit::IconButton(buttons, "Duck", "shield", {410, kBottomRowY}, kit::Tone::Brown, 180);
  button.Clicked.Wire(player, &PlayerController::AimDisable);
  kit::Label(button.Object(), "battle.duck", {0, 125}, {220, 56}, kit::Light(theme::kSmallText));
  button.Object().SetActive(false);
  // AimGesture also checks whether a finger was lifted over this object or its children, so it
  // must be the button's own.
  player.aimCancelButton = button.Object();
}

// The enemies look for it below the scene's root, so it has a canvas there, under all the others.
void AddIndicatorDisplay(const SceneFrame& frame, PlayerController& player) {
  SceneObject& canvas = frame.root.AddChild("Indicators").Add<Canvas>(-1).Object();
  kit::Group(canvas, "Display", {0, 60}, {960, 1800}).Add<IndicatorDisplay>();
  player._indicator = canvas;
}

}  // namespace

BattleScreen AddBattleScreen(const SceneFrame& frame, PlayerController& player,
                             const LevelDescription& level) {
  SceneObject& screen = kit::Screen(frame.Layer(UiLayer::Battle), "InGame");
  screen.SetActive(false);
  player.InGame = frame.Manager<MenuController>().InGame = screen;

  AddIndicatorDisplay(frame, player);
  AddSights(screen, player);
  AddHealthBar(screen, player);
  AddKillCount(screen, player, level);
  AddClip(screen, player);
  AddReloadBar(screen, player);

  SceneObject& buttons = kit::Screen(screen, "Buttons");
  AddFocusButton(buttons, player);
  AddCancelButton(buttons, player);
  // Upwards from just above the cancel button, so that a second tap on that spends nothing.
  player._DeadEyeButtonParent = kit::Column(buttons, "Boosters", {425, -440}, {180, 1000}, 22);
  // The column is 1000 high around -440, so its foot is at -940; the cancel button's top is at
  // -1070 + 90 = -980. Stacking from the bottom keeps the boosters near that end however few there
  // are.
  player._DeadEyeButtonParent->Get<StackLayout>().alignment = Anchor::kBottom;
  player.DisableTheseObjectWhenZoom = {player._DeadEyeButtonParent};
  return {screen, buttons};
}
