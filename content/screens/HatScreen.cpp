/*
 * Builds the second win screen and the two windows that belong to it. The UnlockController is
 * given the pictures, texts and windows and fills them in, while the wiring here covers what needs
 * no rules: the gauge that follows the hat, the sounds, and the way from the offer to the Next
 * button. Both prize windows come from AddPrizeDisplay and differ in layer, title and buttons. The
 * screen itself starts hidden, and enabling it is what sets the UnlockController's part going.
 */
#include "content/screens/HatScreen.h"

#include "content/scenes/SceneFrame.h"
#include "content/screens/Moments.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Rewards.h"
#include "core/economy/MoneyController.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/start/UiWindowManager.h"
#include "platform/ui/UiEffects.h"
#include "toolkit/events/StepRelays.h"

namespace {

constexpr Vec2 kPictureSize{384, 384};

// Placed to leave room for the challenges above it. In a level without any, the rules move and enlarge it.
void AddHatBar(const SceneFrame& frame, SceneObject& menu) {
  auto& unlock = frame.Manager<UnlockController>();
  SceneObject& bar = kit::Group(menu, "HatBar", {0, -560});
  // At this scale the sheet reaches from about y = -658 to -35: its centre is at -560 + 260 * 0.82
  // = -347, and half its height is 380 * 0.82 = 312. That keeps it over the Next button, whose top
  // is at -760.
  bar.SetLocalScale(0.82f);
  frame.Manager<UiWindowManager>().ProgressBarWeapon = bar;

  SceneObject& sheet = kit::Panel(bar, "Sheet", {0, 260}, {780, 760}).Object();
  kit::PopIn(sheet);
  kit::Banner(sheet, "hat.title", {0, 380}, 560);
  SceneObject& hollow = kit::Panel(sheet, "Hollow", {0, 50}, {660, 460}, kit::Surface::Inset).Object();
  // The rules give the two pictures their own size.
  SceneObject& stand = kit::Group(hollow, "Stand");
  stand.SetLocalScale(1.25f);
  unlock._UnlockProgressBarShadow = kit::Image(stand, "Shadow", nullptr, {}, kPictureSize);
  // Paints the shadow in one colour, so that it shows the hat's outline where the filling above it
  // has not come yet.
  unlock._UnlockProgressBarShadow->Object().Add<ColorFill>().color = theme::kTimber;
  UiImage& hat = kit::Image(stand, "Filling", nullptr, {}, kPictureSize);
  // The two pictures have the same place and size, so the filling uncovers the hat from the left,
  // exactly over its shadow.
  hat.fill = Fill::FromLeft;
  unlock._UnlockProgressBar = hat;

  UiImage& gauge = kit::Bar(sheet, "Gauge", {0, -268}, {660, 110}, theme::kGreen);
  // The gauge copies the hat's fill at every update. Only the hat has to be changed: at 0.4 both
  // are 40 percent full.
  sheet.Add<UpdateEvent>().UpdateEvents.Wire(gauge, [&] { gauge.SetFillAmount(hat.FillAmount()); });
  // Number and sign are separate texts that meet at x = 30 to 36, the number aligned right and the
  // sign left, so the sign stays beside the number with one digit or three.
  unlock._PercentNumber = kit::Value(sheet, "Percent", {-70, -266}, {200, 100}, kit::Light(76).Right());
  kit::Value(sheet, "Sign", {86, -270}, {100, 100}, kit::Light(60).Left(), "%");
}

void AddNextButton(UnlockController& unlock, SceneObject& menu) {
  UiButton& next = kit::Button(menu, "Next", "Next", {0, -860}, kit::Tone::Green, {600, 200});
  next.Object().Add<Shine>();
  next.Object().SetActive(false);
  // The button hides itself when clicked, so one showing gives one click.
  next.Clicked.Wire(next.Object(), &SceneObject::SetActive, false);
  next.Clicked.Wire(unlock, &UnlockController::UpgradeWindowCheck);
  unlock._NextButton = next.Object();
}

// Refers to parts that the scene owns. It only carries them from AddPrizeDisplay to the caller,
// who stores them in the UnlockController.
struct PrizeDisplay {
  SceneObject& window;
  UiImage& picture;
  UiText& name;
};

PrizeDisplay AddPrizeDisplay(const SceneFrame& frame, UiLayer layer, std::string name,
                             std::string_view titleTerm) {
  SceneObject& window = kit::Screen(frame.Layer(layer), std::move(name));
  window.SetActive(false);
  kit::Backdrop(window);
  kit::Rays(window, {0, 160}, 1200);
  kit::PopIn(*kit::Banner(window, titleTerm, {0, 720}).Object().Parent());
  SceneObject& stand = kit::Group(window, "Stand", {0, 160});
  stand.SetLocalScale(1.7f);
  kit::Pulse(stand, 0.04f);
  // Wired to enabling, so the sound comes with each opening, whoever opens the window.
  window.Add<OnEnableEvent>().OnEnableEvents.Wire(*frame.catalog.Get<Sounds>().unlock,
                                                  &SimpleAudioEvent::Play, nullptr);
  // Has no sprite yet. The caller passes the picture on, to be filled in before the window is
  // shown.
  UiImage& picture = kit::Image(stand, "Prize", nullptr, {}, kPictureSize);
  SceneObject& plate = kit::Panel(window, "NamePlate", {0, -240}, {760, 150}, kit::Surface::Leather).Object();
  kit::PopIn(plate);
  return {window, picture, kit::Value(plate, "Name", {}, {700, 110}, kit::Light(80).In(theme::kGold).Name())};
}

void AddHatOffer(const SceneFrame& frame, UnlockController& unlock) {
  const PrizeDisplay offer = AddPrizeDisplay(frame, UiLayer::Windows, "HatPrize", "hat.ready");
  unlock.PrizeWindow = offer.window;
  unlock._prizeImage = offer.picture;
  unlock._prizeName = offer.name;
  // The way out of the offer: the Next button appears only now, so the player can't move on while
  // the offer is still open. It captures the controller and not the button, and looks both objects
  // up when it runs.
  const auto goOn = [&unlock] {
    unlock.PrizeWindow->SetActive(false);
    unlock._NextButton->SetActive(true);
  };

  UiButton& claim = kit::VideoButton(offer.window, "Claim", "win.claim", {0, -480}, {600, 200});
  claim.Object().Add<Shine>();
  OstraAdIntegration& video = kit::OfferVideo(claim, "Win-ClaimSkin");
  video.RWSuccessEvent.Wire(unlock, &UnlockController::RewardVideoSuccessFromClaim);
  // Success both claims the hat and closes the offer. After a failed or closed video goOn is not
  // called, so the player can try again or decline.
  video.RWSuccessEvent.Wire(unlock, goOn);
  video.RWFailedEvent.Wire(unlock, &UnlockController::RewardVideoFailedForClaimSkin);
  video.RWClosedEvent.Wire(unlock, &UnlockController::RewardVideoClosedForClaimSkin);
  kit::Button(offer.window, "NoThanks", "No Thanks", {0, -700}, kit::Tone::Brown, {480, 150})
      .Clicked.Wire(unlock, goOn);
}

// Shows the hat on offer, unless the chest room has put a gun in its place.
void AddPrizePreview(const SceneFrame& frame, UnlockController& unlock) {
  const PrizeDisplay preview = AddPrizeDisplay(frame, UiLayer::Top, "PrizePreview", "hat.yours");
  kit::Confetti(preview.window, {0, 300});
  unlock._prizepreviewWindow = preview.window;
  // Both fields name one picture, so whatever is set last through either is what the window shows.
  unlock._prizePreviewImage = unlock._skinPrizePreview = preview.picture;
  unlock._prizePreviewName = preview.name;
  kit::Button(preview.window, "Close", "hat.thanks", {0, -480}, kit::Tone::Green, {600, 200})
      .Clicked.Wire(preview.window, &SceneObject::SetActive, false);
}

}  // namespace

void AddHatScreen(const SceneFrame& frame, SceneObject& winScreen) {
  auto& unlock = frame.Manager<UnlockController>();
  SceneObject& menu = kit::Screen(winScreen, "HatScreen");
  menu.SetActive(false);
  frame.Manager<MoneyController>().Menu02Win = menu;
  frame.Manager<UiWindowManager>().ChallangeMissionPosition = kit::Group(menu, "ChallengePlace", {0, 400});
  AddHatBar(frame, menu);
  AddNextButton(unlock, menu);
  AddHatOffer(frame, unlock);
  AddPrizePreview(frame, unlock);

  auto& moments = frame.Manager<Moments>();
  // Two listeners hear of each showing: the Moments and the UnlockController, which sets up the
  // hat's progress.
  Event<>& shown = menu.Add<OnEnableEvent>().OnEnableEvents;
  shown.Wire(moments, [&moments] { moments.secondWinScreen(); });
  shown.Wire(unlock, &UnlockController::WinSecondScreen);
}
