/*
 * Makes a template of a card that trades a video for stars, and gives it to UiWindowManager with a
 * parent and a position. The manager creates the card when the parent's start event fires. On the
 * card, the button starts the claim in BonusMoney, and the video's success, failure and closing
 * all come back to that same component.
 */
#include "content/screens/StarOffer.h"

#include "content/scenes/SceneFrame.h"
#include "content/ui/Rewards.h"
#include "core/ads/BonusMoney.h"
#include "levelflow/start/UiWindowManager.h"
#include "platform/scene/ObjectTemplate.h"
#include "toolkit/events/StepRelays.h"

namespace {

// The rules show it at 0.39 of this size, which makes it a side button.
void BuildStarOffer(SceneObject& root) {
  // At 0.39, 450 by 560 comes out at about 176 by 218.
  root.Add<UiRect>(Vec2{450, 560});
  UiButton& button = kit::BareButton(root, "Claim", {}, {450, 560});
  BoxStyle face = kit::StyleOf(kit::Tone::Blue);
  face.radius = 92;
  face.border = 15;
  face.lip = 36;
  button.Object().Add<UiImage>(face);
  kit::Pulse(kit::Icon(button.Object(), "star", {0, 115}, 260).Object(), 0.1f);
  kit::Icon(button.Object(), "video", {-110, -70}, 140);

  auto& bonus = root.Add<BonusMoney>();
  bonus._UniqName = "NoStarInShopOffer";
  bonus._moneyType = MoneyType::Star;
  bonus.starText = kit::Value(button.Object(), "Amount", {85, -70}, {230, 140}, kit::Light(118));
  bonus._timeLimitBar = kit::Bar(button.Object(), "TimeLeft", {0, -185}, {350, 54});
  bonus._TransferAnimation = kit::Flight(root, "star");
  // Must come before the wiring below, which follows this link to reach the video's events.
  bonus._ostraAdIntegration = kit::OfferVideo(button, "");

  button.Clicked.Wire(bonus, &BonusMoney::OnButtonClick);
  bonus._ostraAdIntegration->RWSuccessEvent.Wire(bonus, &BonusMoney::RewardedSuccess);
  bonus._ostraAdIntegration->RWFailedEvent.Wire(bonus, &BonusMoney::RewardVideoFailed);
  bonus._ostraAdIntegration->RWClosedEvent.Wire(bonus, &BonusMoney::ResumeTimerForBar);
  // A closed video and a failed claim share one handler, so that neither leaves the time bar
  // paused.
  bonus.RwInFailed.Wire(bonus, &BonusMoney::ResumeTimerForBar);
  // One claim for each visit to the home screen.
  bonus.RwInSuccessStart.Wire(button.Object(), &SceneObject::SetActive, false);
}

struct StarOfferTemplate {
  explicit StarOfferTemplate(const Catalog&) {}

  Ref<ObjectTemplate> offer = CreateTemplate("StarOffer", BuildStarOffer);
};

}  // namespace

void AddStarOffer(const SceneFrame& frame, SceneObject& front) {
  auto& windows = frame.Manager<UiWindowManager>();
  windows.BonusStarRewardMainWindow = frame.catalog.Get<StarOfferTemplate>().offer;
  windows.BonusStarRewardWindowParent = front;
  windows._LocationPositionMain = {432, -420};
  // Creation waits for the start event, by which time the fields above are set.
  front.Add<StartEvent>().StartEvents.Wire(windows, &UiWindowManager::InstantiateBonusStarRewardMainWindow);
}
