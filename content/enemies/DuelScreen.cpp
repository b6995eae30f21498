/*
 * Builds the duel's interface and ties it to DualController and UiWindowManager. The screen opens
 * at level start with the name, the hint and the countdown, while the timing bar, the fuse and the
 * shot button sit in an inactive child that UiWindowManager receives as DuelModeUI. A press stops
 * the fuse, calls the duel's StopAndShot and clears away the button and the hint. The opponent's
 * animator must be in the duel before AddDuelScreen runs.
 */
#include "content/enemies/DuelScreen.h"

#include "battle/duel/DualController.h"
#include "content/figures/FigureClips.h"
#include "content/scenes/SceneFrame.h"
#include "content/screens/Moments.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "levelflow/start/UiWindowManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiTweens.h"
#include "toolkit/events/StepRelays.h"

namespace {

constexpr Vec2 kBarSize{860, 96};
constexpr float kBarY = -520;

void AddOpponentName(SceneObject& screen, DualController& duel) {
  SceneObject& plate = kit::Panel(screen, "Opponent", {0, 960}, {700, 190}, kit::Surface::Leather).Object();
  duel._flagImage = kit::Image(plate, "Flag", nullptr, {-250, 0}, {130, 130});
  duel._nickNameText = kit::Value(plate, "Name", {60, 32}, {480, 84}, kit::Light(theme::kLargeText).Name());
  duel.LevelNumberText = kit::Value(plate, "Level", {60, -44}, {480, 60}, kit::Light().In(theme::kGold));
  duel.NickNameRoot = plate;
}

// The limits are shares of the bar's width, counted from its left end, while boxes are placed from
// its middle. A zone from 0.25 to 0.5 is centred at (0.375 - 0.5) * 860 = -107.5 and is 215 wide.
void AddZone(SceneObject& bar, const char* name, float from, float to, Color color) {
  kit::Box(bar, name, {((from + to) / 2 - 0.5f) * kBarSize.x, 0}, {(to - from) * kBarSize.x, kBarSize.y},
           {.color = color.Shaded(1.1f), .bottomColor = color.Shaded(0.85f)});
}

UiSlider& AddTimingBar(SceneObject& controls) {
  using Duel = DualController;
  kit::Panel(controls, "Frame", {0, kBarY}, kBarSize + 44.0f, kit::Surface::Leather);
  SceneObject& bar = kit::Group(controls, "Bar", {0, kBarY}, kBarSize);
  // Miss covers the whole bar, so it must come first for the other zones to lie over it. Their
  // limits are DualController's own constants, which keeps the colours in step with them.
  AddZone(bar, "Miss", 0, 1, theme::kRed);
  AddZone(bar, "BothHit", Duel::kBothHitFrom, Duel::kBothHitTo, theme::kGold);
  AddZone(bar, "Win", Duel::kWinFrom, Duel::kWinTo, theme::kGreen);
  kit::Icon(bar, "crosshair", {}, 76);

  SceneObject& marker =
      kit::Box(bar, "Marker", {}, {30, kBarSize.y + 76},
               {.color = theme::kCream, .radius = 12, .border = 6, .borderColor = theme::kDarkLeather})
          .Object();
  auto& slider = bar.Add<UiSlider>();
  // The player cannot drag the marker; the slider is handed to DualController.
  slider.interactable = false;
  slider.handle = marker.Get<UiRect>();
  return slider;
}

// It runs out as the opponent draws.
void AddFuse(SceneObject& controls, DualController& duel, UiButton& shotButton) {
  UiImage& fuse = kit::Bar(controls, "TimeLeft", {0, kBarY - 125}, {kBarSize.x, 30}, theme::kCream);
  // Starts full whenever the controls become active. The time is copied now, so a change to
  // KillTimeOver after the screen is built does not reach the fuse.
  controls.Add<OnEnableEvent>().OnEnableEvents.Wire(fuse, [&fuse, seconds = duel.KillTimeOver] {
    fuse.SetFillAmount(1);
    tween::FillTo(fuse, 0, seconds).Eased(Ease::Linear);
  });
  // Stops the fuse where it is, so it goes on showing the time that was left.
  shotButton.Pressed.Wire(fuse, [&fuse] { tween::KillAll(fuse); });
}

UiButton& AddShotButton(SceneObject& controls, DualController& duel) {
  UiButton& button =
      kit::ButtonWithIcon(controls, "Shoot", "DuelShoot", "pistol", {0, -880}, kit::Tone::Red, {640, 260});
  kit::Pulse(button.Object());
  // On the press: the release would come too late for a quick draw.
  button.Pressed.Wire(duel, &DualController::StopAndShot);
  return button;
}

}  // namespace

void AddDuelScreen(const SceneFrame& frame, DualController& duel) {
  SceneObject& screen = kit::Screen(frame.Layer(UiLayer::Battle), "Duel");
  screen.SetActive(false);
  AddOpponentName(screen, duel);
  SceneObject& hint = kit::Panel(screen, "Hint", {0, kBarY + 170}, {760, 100}, kit::Surface::Plate).Object();
  kit::Label(hint, "DuelHint", {}, {700, 80}, kit::Light());

  SceneObject& controls = kit::Screen(screen, "Controls");
  controls.SetActive(false);
  duel.DuelUI = screen;
  duel._slider = AddTimingBar(controls);
  UiButton& shotButton = AddShotButton(controls, duel);
  AddFuse(controls, duel, shotButton);
  for (SceneObject* done : {&hint, &shotButton.Object()})
    shotButton.Pressed.Wire(*done, &SceneObject::SetActive, false);
  // The flag is read at the moment of his draw, so the screen goes only if the player is dead by
  // then.
  duel._EnemyAnimator->EventNamed(kDrawEvent).Wire(duel, [&duel] {
    if (duel._playerDead) duel.DuelUI->SetActive(false);  // too late
  });

  auto& windows = frame.Manager<UiWindowManager>();
  windows._enemyDuel = duel;
  windows.DuelModeUI = controls;
  windows.DuelModeShotButton = shotButton.Object();
  windows.DuelCounterText =
      kit::Value(screen, "Countdown", {0, 680}, {900, 340}, kit::Light(280).In(theme::kGold));
  kit::Pulse(windows.DuelCounterText->Object(), 0.1f);
  windows.CounterSound = AddLoop(duel.Object(), frame.catalog, "ClockTick", 0.7f);
  windows.DuelStartSound = frame.catalog.Get<Sounds>().duelStart;

  auto& moments = frame.Manager<Moments>();
  moments.levelStarted.Wire(screen, &SceneObject::SetActive, true);
  moments.levelStarted.Wire(windows, &UiWindowManager::DuelCounterStart);
  moments.failed.Wire(screen, &SceneObject::SetActive, false);
}
