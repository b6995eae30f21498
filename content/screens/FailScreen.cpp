/*
 * Builds the fail screen as a lasting banner over a body with two sets of buttons, one for an
 * ordinary failure and one that sends the player back. Each set has its own countdown, revive,
 * skip and restart buttons, and tells the UnlockController when it is shown. Video results go to
 * the UnlockController as well, while the parts that other rules switch on and off are stored in
 * the UiWindowManager. AddCounters must have run first, because the last button hangs on the
 * counters' root.
 */
#include "content/screens/FailScreen.h"

#include "battle/player/PlayerController.h"
#include "battle/roster/EnemyLevelManager.h"
#include "content/scenes/SceneFrame.h"
#include "content/screens/Notices.h"
#include "content/screens/ProgressStrip.h"
#include "content/ui/Rewards.h"
#include "core/flow/MenuController.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/start/UiWindowManager.h"
#include "levelflow/widgets/Timer.h"
#include "platform/ui/UiEffects.h"
#include "platform/ui/UiRect.h"
#include "toolkit/events/StepRelays.h"

namespace {

constexpr float kReviveSeconds = 10;
constexpr float kWarningSeconds = 4;
constexpr Vec2 kEmblemPlace{0, 210};
constexpr Vec2 kTitlePlace{0, 620};
// Over a screen that opens in the place of the rest, such as the character upgrade, the banner rises to just
// under the counters, and leaves that screen the canvas below y = 900.
constexpr Vec2 kRaisedTitlePlace{0, 975};
constexpr Vec2 kSmallerButton{620, 170};

// Stacks a rim, a golden ring and a smaller face, so that only the ring's outer band is seen, and
// returns the timer that drives it.
Timer& AddCountdown(SceneObject& set) {
  SceneObject& dial = kit::Group(set, "Countdown", kEmblemPlace);
  const BoxStyle disc{.color = theme::kDarkLeather, .radius = BoxStyle::kRound};
  kit::Box(dial, "Rim", {}, Vec2{480}, disc);
  UiImage& ring = kit::Icon(dial, "circle", {}, 460);
  ring.color = theme::kGold;
  ring.fill = Fill::Anticlockwise;
  kit::Box(dial, "Face", {}, Vec2{384},
           {Color::Hex(0x5E3921), theme::kLeather, BoxStyle::kRound, 10, theme::kDarkLeather});

  auto& timer = dial.Add<Timer>();
  timer.ReviveTime = kReviveSeconds;
  timer._MinTimeToChangeColor = kWarningSeconds;
  timer._color = Color::Hex(0xFF6A55);
  timer._TimeIcon = kit::Icon(dial, "heart", {0, 82}, 140);
  timer.TimeText = kit::Value(dial, "Seconds", {0, -62}, {240, 180}, kit::Light(150));
  // Full from the first frame the screen is shown, then emptying with the time.
  const auto showTime = [&] { ring.SetFillAmount(timer.CurrentTimer / timer.ReviveTime); };
  // The share of time left is the share of the ring that is filled: 4 of 10 seconds give 0.4. It
  // is set on enabling too, or a dial shown again would keep its last state until the next update.
  dial.Add<OnEnableEvent>().OnEnableEvents.Wire(timer, showTime);
  dial.Add<UpdateEvent>().UpdateEvents.Wire(timer, showTime);
  return timer;
}

// Each outcome of the video has its own handler, and the button itself does nothing more than
// offer it. Whether the player is revived is decided in the UnlockController.
SceneObject& AddReviveButton(SceneObject& buttons, UnlockController& unlock) {
  UiButton& revive =
      kit::ButtonWithIcon(buttons, "Revive", "fail.revive", "video", {}, kit::Tone::Green, {700, 210});
  revive.Object().Add<Shine>();
  kit::Pulse(revive.Object(), 0.04f);
  OstraAdIntegration& video = kit::OfferVideo(revive, "Revive");
  video.RWSuccessEvent.Wire(unlock, &UnlockController::RewardVideoSuccessForRevive);
  video.RWFailedEvent.Wire(unlock, &UnlockController::RewardVideoFailedForRevive);
  video.RWClosedEvent.Wire(unlock, &UnlockController::RewardVideoClosedForRevive);
  return revive.Object();
}

void AddSkipButton(SceneObject& buttons, UnlockController& unlock) {
  UiButton& skip = kit::VideoButton(buttons, "Skip", "fail.skip", {0, -240}, kSmallerButton);
  OstraAdIntegration& video = kit::OfferVideo(skip, "Fail-SkipLevel");
  video.RWSuccessEvent.Wire(unlock, &UnlockController::RewardVideoSuccessForSkipLevel);
  video.RWFailedEvent.Wire(unlock, &UnlockController::RewardVideoFailedForSkipLevel);
  video.RWClosedEvent.Wire(unlock, &UnlockController::RewardVideoClosedForSkipLevel);
  // A house battle is no level of the campaign, and must not advance it.
  skip.Object().Add<StartEvent>().StartEvents.Wire(
      unlock, [&] { skip.Object().SetActive(!unlock.enemyLevelManager->_IsHouseLevel); });
}

// Shared by the restart buttons of both sets and the one beside the counters, so that all three do
// the same.
void WireRestart(const SceneFrame& frame, UiButton& restart) {
  restart.Clicked.Wire(frame.Manager<UnlockController>(), &UnlockController::CheckFailAds);
  restart.Clicked.Wire(frame.Manager<PlayerController>(), &PlayerController::FailButtonInFailWindow);
}

// What differs between the two sets. The last two members are bound to fields of the
// UiWindowManager, which AddButtonSet fills in.
struct ButtonSet {
  std::string name;
  std::string_view restartTerm;
  void (UnlockController::*onShown)();
  Ref<SceneObject>& reviveButton;
  Ref<SceneObject>& countdown;
};

SceneObject& AddButtonSet(const SceneFrame& frame, SceneObject& screen, const ButtonSet& wanted) {
  auto& unlock = frame.Manager<UnlockController>();
  SceneObject& set = kit::Screen(screen, wanted.name);
  // Runs each time the set is enabled, not once when it is built, so the UnlockController can
  // prepare the set afresh for every failure.
  set.Add<OnEnableEvent>().OnEnableEvents.Wire(unlock, wanted.onShown);

  Timer& timer = AddCountdown(set);
  // The buttons are placed relative to this group: revive at y = -270, skip at -510 and restart at
  // -720.
  SceneObject& buttons = kit::Group(set, "Buttons", {0, -270});
  wanted.countdown = timer.Object();
  // Has to be assigned before the timer is wired below, which dereferences it.
  wanted.reviveButton = AddReviveButton(buttons, unlock);
  // When the time is up the offer and its dial go together, while skip and restart stay, and the
  // emblem behind the dial comes into view.
  timer.Finished.Wire(*wanted.reviveButton, &SceneObject::SetActive, false);
  timer.Finished.Wire(timer.Object(), &SceneObject::SetActive, false);
  AddSkipButton(buttons, unlock);
  WireRestart(frame, kit::ButtonWithIcon(buttons, "Restart", wanted.restartTerm, "restart", {0, -450},
                                         kit::Tone::Brown, kSmallerButton));
  return set;
}

}  // namespace

void AddFailScreen(const SceneFrame& frame) {
  auto& unlock = frame.Manager<UnlockController>();
  auto& windows = frame.Manager<UiWindowManager>();
  SceneObject& screen = kit::Screen(frame.Layer(UiLayer::Results), "FailScreen");
  // Hidden before anything is put in it, since the enable events wired further down stand for the
  // screen being shown.
  screen.SetActive(false);
  // Three managers open or close the same screen, so each is given it under its own field.
  unlock.FailScreenWindow = frame.Manager<MenuController>().StartAgainScreen = screen;
  frame.Manager<PlayerController>().StartAgain = screen;

  kit::Dimmer(screen, 0.8f);
  SceneObject& title = kit::Group(screen, "Title", kTitlePlace);
  // Banner returns its text, and the parent is the plate to animate. The body's events move the
  // title group around it, so the pop and the change of place work on different objects.
  SceneObject& banner = *kit::Banner(title, "fail.title", {}, 720).Object().Parent();
  kit::PopIn(banner);
  // A house battle's "Time is up!" comes just before it, and says why.
  KeepNoticesClearOf(banner);

  // All but the banner, which stays to say what happened while another screen takes the body's place.
  SceneObject& body = kit::Screen(screen, std::string{kFailScreenBody});
  auto& place = title.Get<UiRect>();
  // Tied to the body, so that whoever hides or shows it moves the title along without having to
  // know of it.
  body.Add<OnEnableEvent>().OnEnableEvents.Wire(title, [&place] { place.SetAnchoredPosition(kTitlePlace); });
  body.Add<OnDisableEvent>().OnDisableEvents.Wire(title,
                                                  [&place] { place.SetAnchoredPosition(kRaisedTitlePlace); });
  // The countdown covers it while a revive is on offer.
  kit::Icon(body, "boss", kEmblemPlace, 340);

  unlock._FailNormalButtons = AddButtonSet(frame, body,
                                           {"Normal", "fail.restart", &UnlockController::FailScreenShowNormal,
                                            windows.ReviveButton, windows.ProgressionBar});
  unlock._FailProgressButtons =
      AddButtonSet(frame, body,
                   {"Progress", "fail.goBack", &UnlockController::FailScreenShowProgress,
                    windows.ReviveButton2, windows.ProgressionBar2});
  // Under the restart button, whose lower edge is at -720 - 85 = -805. The hint's upper edge is at
  // -890 + 60 = -830.
  kit::Label(*unlock._FailProgressButtons, "fail.goBackHint", {0, -890}, {860, 120},
             kit::Light(42).Wrapped());
  // The normal set is the one that starts out active.
  unlock._FailProgressButtons->SetActive(false);
  windows.FailScreenPoint = AddStripPlace(body, windows.FailScreenPosY);

  // For the screens that open over this one.
  UiButton& restart =
      kit::IconButton(*windows.UIScoreGroupRoot, "Restart", "restart", {-450, theme::kCountersY});
  WireRestart(frame, restart);
  restart.Object().SetActive(false);
  windows.UIScoreRestartButton = restart.Object();
}
