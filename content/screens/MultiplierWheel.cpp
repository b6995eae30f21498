/*
 * Builds the dial, its swinging arrow and the button that claims the multiplied reward for a
 * video. The `Multiplicator` on the dial is the centre: it holds the zone labels, the arrow and
 * the texts, and passes its result to `MoneyController` through `SetMultply`. When the dial is
 * enabled, it is given the money earned in the level. The claim button goes through
 * `UnlockController`, which receives the click and the video's outcome and holds the wheel as
 * `_multiplicator`.
 */
#include "content/screens/MultiplierWheel.h"

#include "content/scenes/SceneFrame.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Rewards.h"
#include "core/economy/MoneyController.h"
#include "core/economy/Multiplicator.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/start/UiWindowManager.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiEffects.h"
#include "platform/ui/UiParticles.h"
#include "toolkit/events/StepRelays.h"

namespace {

// The zones span only twenty degrees each way, so the arrow turns about a point far below the screen's
// middle. assets/icons/multiplier-dial.svg is drawn round the same point.
constexpr float kRadius = 1400;  // to the middle of the band
// Lies one radius below the dial's origin, so a point at `kRadius` straight above the hub falls on
// the origin itself.
constexpr Vec2 kHub{0, -kRadius};
// The arrow starts at +19.5 degrees and turns by -39 to reach -19.5, then comes back. One way
// takes `kSwingSeconds`, so a full round takes 2.2 seconds.
constexpr float kSwingDegrees = 19.5f;
constexpr float kSwingSeconds = 1.1f;
constexpr float kClaimDelay = 0.4f;

// Positive degrees lie to the left, and the label is tilted by the same angle to follow the band.
// At 16.5 degrees without lift the place is about (-398, -58): left of the middle and a little
// lower, as the arc falls away. `lift` moves a label outward from the hub.
UiText& AddZoneLabel(SceneObject& dial, float degrees, float width, float lift = 0) {
  const Vec2 place = kHub + (kRadius + lift) * Vec2{-std::sin(Radians(degrees)), std::cos(Radians(degrees))};
  UiText& label = kit::Value(dial, "Zone", place, {width, 70}, kit::Light(54));
  label.Object().SetLocalEuler({0, 0, degrees});
  return label;
}

void AddZoneLabels(SceneObject& dial, Multiplicator& wheel) {
  wheel.TwoX1 = AddZoneLabel(dial, 16.5f, 140);
  wheel.ThreeX1 = AddZoneLabel(dial, 9.25f, 140);
  wheel.FourX = AddZoneLabel(dial, 3.65f, 84, -8);
  // With a lift of 100 this label stands above the band, at about (-10, 100), and not between its
  // two narrow neighbours.
  wheel.TenX1 = AddZoneLabel(dial, 0.4f, 124, 100);
  wheel.FourX2 = AddZoneLabel(dial, -2.75f, 84, -8);
  wheel.ThreeX2 = AddZoneLabel(dial, -8, 140);
  wheel.TwoX2 = AddZoneLabel(dial, -15.75f, 140);
  wheel.X1 = wheel.X2 = wheel.X3 = wheel.X4 = wheel.X5 = wheel.X10 = theme::kCream;
  wheel.ScaleColor = Color::Hex(0xFFF25C);
  wheel.TextScaleValue = 1.2f;
}

void AddArrow(const SceneFrame& frame, SceneObject& dial, Multiplicator& wheel) {
  // The arm's origin is the hub, so turning the arm carries the pointer along the arc. The pointer
  // sits 92 inside the band's middle radius.
  SceneObject& arm = kit::Group(dial, "Arm", kHub);
  arm.SetLocalEuler({0, 0, kSwingDegrees});
  kit::Icon(arm, "pointer", {0, kRadius - 92}, 104);
  const auto swing = [](SceneObject& it) {
    return tween::Spin(it, {0, 0, -2 * kSwingDegrees}, kSwingSeconds)
        .Eased(Ease::Linear)
        .Looped(kEndless, LoopKind::Yoyo);
  };
  wheel._AnimArrow = arm;
  wheel._Anim = arm.Add<TweenPlayer>(swing, TweenPlayer::Starts::WhenEnabled);
  wheel._Anim->Updated.Wire(
      wheel, [&wheel, tick = frame.catalog.Get<Sounds>().wheelTick, heard = Ref<UiText>{}]() mutable {
        // `std::exchange` stores the current label and returns the one before, so the tick sounds
        // once as the arrow enters another zone and not on every update.
        if (std::exchange(heard, wheel.LastText) != wheel.LastText) tick->Play(nullptr);
      });
}

SceneObject& AddHotLook(SceneObject& dial) {
  SceneObject& hot = kit::Group(dial, "Hot");
  kit::Group(hot, "Flames", {0, 0})
      .Add<UiParticles>(UiParticleStyle{.sprite = Sprite::Named("glow"),
                                        .colors = {Color::Hex(0xFF7A1A), theme::kGold, theme::kRed},
                                        .count = 40,
                                        .loops = true,
                                        .size = {130, 240},
                                        .speed = {150, 380},
                                        .heading = {80, 100},
                                        .birthArea = {860, 50}});
  kit::Pulse(kit::Label(hot, "win.hot", {-300, 110}, {380, 80}, kit::Light(56).In(theme::kGold)).Object());
  hot.SetActive(false);
  return hot;
}

void AddClaimButton(const SceneFrame& frame, SceneObject& parent, Multiplicator& wheel) {
  UiButton& claim = kit::BlankButton(parent, "Multiply", {0, -730}, {700, 200}, kit::Tone::Blue);
  SceneObject& face = claim.Object();
  face.Add<Shine>();
  // It stands where the fight's fire button was, and the screen opens a moment after the last kill.
  kit::PopInButton(claim, kClaimDelay);
  kit::Icon(face, "video", {-265, 7}, 116);
  kit::Label(face, "win.claim", {-75, 7}, {240, 110}, kit::Light(theme::kLargeText));
  kit::Icon(face, "money", {95, 7}, 80);
  wheel.NewScoreText =
      kit::Value(face, "Preview", {235, 7}, {180, 110}, kit::Light(theme::kLargeText).Left(), "0");

  // The click goes to `unlock` first, and the video's success, failure and closing each have their
  // own handler there, so all three ways out stay wired.
  auto& unlock = frame.Manager<UnlockController>();
  OstraAdIntegration& video = kit::OfferVideo(claim, "");
  unlock.MultiplierButton = claim;
  unlock._ostraAdIntegration = video;
  claim.Clicked.Wire(unlock, &UnlockController::CheckRewardedVideoSuccess);
  video.RWSuccessEvent.Wire(unlock, &UnlockController::RewardVideoSuccessForWinMultiplier);
  video.RWFailedEvent.Wire(unlock, &UnlockController::RewardVideoFailedForWinMultiplier);
  video.RWClosedEvent.Wire(unlock, &UnlockController::RewardVideoClosedForWinMultiplier);
}

}  // namespace

void AddMultiplierWheel(const SceneFrame& frame, SceneObject& parent) {
  auto& windows = frame.Manager<UiWindowManager>();
  auto& hub = frame.Manager<MoneyController>();
  SceneObject& root = kit::Screen(parent, "Multiplier");
  windows.MultiplierSettings = {root};

  SceneObject& dial = kit::Group(root, "Dial", {0, -320});
  // Added before the band, so that the flames are drawn behind it; later siblings lie on top.
  windows.HotEOLObjects = {AddHotLook(dial)};
  kit::Image(dial, "Band", Sprite::Named("multiplier-dial"), {}, {1040, 340});
  auto& wheel = dial.Add<Multiplicator>();
  frame.Manager<UnlockController>()._multiplicator = wheel;
  wheel.SetMultply.Wire(hub, &MoneyController::SetMultplyResult);
  // The earnings are read each time the dial is enabled, because they are not yet known while the
  // scene is being built.
  dial.Add<OnEnableEvent>().OnEnableEvents.Wire(hub,
                                                [&] { wheel.SetCurrentLevelScore(hub.EarnMoneyFromLevel); });
  AddZoneLabels(dial, wheel);
  AddArrow(frame, dial, wheel);

  // Stays hidden until the factor is settled; the pop-in is attached beforehand, so it is in place
  // when the text is shown.
  wheel.MultplyText = kit::Value(dial, "Factor", {0, -235}, {400, 130}, kit::Light(110).In(theme::kGold));
  kit::PopIn(wheel.MultplyText->Object());
  wheel.MultplyText->Object().SetActive(false);
  AddClaimButton(frame, root, wheel);
}
