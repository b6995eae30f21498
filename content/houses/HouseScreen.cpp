/*
 * Builds the house screen out of kit widgets and hands references to them to the HouseController,
 * which the buttons, videos and timers call back. The screen has a title and a back button that
 * stay, and a stage with three layers: repairs, battles and the prize. The battle and prize layers
 * start switched off, and the controller holds a reference to each layer. AddHouseScreen must run
 * before AddBattleClock, which puts the clock and a second battle count on the in-game screen and
 * needs the same controller.
 */
#include "content/houses/HouseScreen.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "content/figures/Looks.h"
#include "content/houses/HouseFile.h"
#include "content/scenes/SceneFrame.h"
#include "content/screens/HomeLayout.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Portraits.h"
#include "content/ui/Rewards.h"
#include "content/wardrobe/HatRack.h"
#include "content/wardrobe/Heroes.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "levelflow/start/UiWindowManager.h"
#include "levelflow/timers/TimerDay.h"
#include "levelflow/widgets/Timer.h"
#include "loadout/characters/CharacterManager.h"
#include "loadout/hats/PlayerPreviewData.h"
#include "meta/houses/HouseController.h"
#include "platform/ui/Layouts.h"
#include "toolkit/events/StepRelays.h"

namespace {

using namespace theme;

constexpr Vec2 kPurchaseSize{450, 170};
constexpr float kPurchaseY = -770;
constexpr float kStageY = -560;  // of the tip, the battle count and the prize's title
constexpr float kBattleY = -990;

// The name and the repair bar are made empty here; the controller is given both to fill, and the
// bar's whole group as well, so that the hammer icon can go with it.
void AddTitle(SceneObject& screen, HouseController& house) {
  SceneObject& plate = kit::Panel(screen, "NamePlate", {40, 960}, {700, 120}, kit::Surface::Plate).Object();
  kit::Icon(plate, "tab-houses", {-300, 4}, 100);
  house.HouseNameText = kit::Value(plate, "Name", {40, 2}, {560, 96}, kit::Light(64).Name());

  SceneObject& bar = kit::Group(screen, "Repairs", {40, 850}, {700, 70});
  kit::Icon(bar, "hammer", {-300, 0}, 84);
  house.HouseImageBar = kit::Bar(bar, "Bar", {40, 0}, {560, 46});
  house.HouseBarRoot = bar;
}

void AddBackButton(const SceneFrame& frame, SceneObject& screen, HouseController& house) {
  UiButton& back = kit::IconButton(screen, "Back", "arrow-left", {-450, 960}, kit::Tone::Brown);
  back.Clicked.Wire(house, &HouseController::LeaveHouse);
  back.Clicked.Wire(*frame.catalog.Get<Sounds>().button, &SimpleAudioEvent::Play, nullptr);
  house.OtherButton = back.Object();
}

// A finished cooldown shows the button, a running one the time that is left.
TimerDay& AddCooldown(SceneObject& parent, UiButton& button, std::string key, Vec2 position, Vec2 size) {
  // The panel starts hidden and trades places with the button through the two references set
  // below. Its icon and text are laid out from the width: at 640 the icon is at x -250 and the
  // text is 470 wide.
  SceneObject& waiting = kit::Panel(parent, "Cooldown", position, size, kit::Surface::Plate).Object();
  waiting.SetActive(false);
  kit::Icon(waiting, "clock", {-size.x / 2 + 70, 0}, 90);
  // Not on the button, which the cooldown switches off.
  auto& timer = parent.Add<TimerDay>();
  // The key names this cooldown, so two timers must not share one.
  timer.TimerKey = std::move(key);
  timer.targetButton = button;
  timer.buttonText = kit::Value(waiting, "TimeLeft", {50, 0}, {size.x - 170, 80}, kit::Light(56));
  timer.DisableUIWhenTimerStarts = button.Object();
  timer.EnableTimerWhenTimerStarts = waiting;
  return timer;
}

void AddStarPurchase(SceneObject& row, HouseController& house, const HouseDescription& description) {
  UiButton& buy = kit::BlankButton(row, "BuyHammers", {-240, 0}, kPurchaseSize, kit::Tone::Green);
  SceneObject& face = buy.Object();
  kit::Icon(face, "star", {-150, 0}, 90);
  house.StarRequiredText = kit::Value(face, "Stars", {-75, 2}, {70, 80}, kit::Light(60));
  kit::Icon(face, "arrow-right", {10, 0}, 60);
  kit::Icon(face, "hammer", {95, 0}, 90);
  house.HammerText = kit::Value(face, "Hammers", {170, 2}, {70, 80}, kit::Light(60));
  house.BuyHammerWithStarButton = buy;
  house.StarNumber = description.starPrice;
  house.HammerNumber = description.hammersBought;
  // An icon one unit across, on the centre of the visible star, serves only as a position.
  house.StarImagePosition = kit::Icon(face, "star", {-150, 0}, 1);
  // Starts at the hammer icon's place on the button, so the two positions must be moved together.
  house.HammerAnimation = kit::Flight(face, "hammer", {95, 0});
}

void AddHammerVideo(SceneObject& row, HouseController& house) {
  UiButton& video = kit::VideoButton(row, "HammerVideo", "", {240, 0}, kPurchaseSize);
  // Relies on the button's first child being its text. The hammer icon is added afterwards and so
  // does not take that place.
  house.HammerButtonNumberText = video.Object().Child(0).Get<UiText>();
  kit::Icon(video.Object(), "hammer", {120, 0}, 90);
  OstraAdIntegration& ad = kit::OfferVideo(video, "GetHammerFromHouseButton");
  // Success, failure and closing each reach the controller by a handler of their own.
  ad.RWSuccessEvent.Wire(house, &HouseController::GetSuccessHamersFromClaim);
  ad.RWFailedEvent.Wire(house, &HouseController::GetFailHammersFromClaim);
  ad.RWClosedEvent.Wire(house, &HouseController::GetCloseHammersFromClaim);
  // Runs each time the button is switched on, and so also when the cooldown ends and brings it
  // back.
  video.Object().Add<OnEnableEvent>().OnEnableEvents.Wire(house, &HouseController::OpenHouse);
  house.WatchAdButtonAnimation = kit::Flight(video.Object(), "hammer", {120, 0});
  // Given the button's own position and size, so the waiting panel covers exactly the space the
  // button leaves.
  house.HammerAdsTimer = AddCooldown(row, video, "HouseFreeHammerOfferTimer", {240, 0}, kPurchaseSize);
}

// While objects are broken: how to mend them, and more hammers.
void AddRepairStage(SceneObject& stage, HouseController& house, const HouseDescription& description) {
  SceneObject& tips = kit::Screen(stage, "Tips");
  kit::Panel(tips, "Tip", {0, kStageY}, {900, 130}, kit::Surface::Plate);
  // Child 0 is the Tip panel made just above; anything added to the tips before it would receive
  // the label instead.
  kit::Label(tips.Child(0), "houses.tip", {0, 0}, {840, 110}, kit::Light(44).Wrapped());
  SceneObject& row = kit::Group(tips, "Purchases", {0, kPurchaseY}, {940, kPurchaseSize.y});
  AddStarPurchase(row, house, description);
  AddHammerVideo(row, house);
  // The controller gets the whole layer and the row of purchases separately, so it can hide the
  // row and leave the tip.
  house.HouseButtonTipsWindow = tips;
  house.ButtonGroup = row;
}

// While battles remain: the count, and the button, for free once a day and otherwise for a video.
TimerDay& AddBattleStage(const SceneFrame& frame, SceneObject& stage, HouseController& house,
                         const HouseDescription& description) {
  SceneObject& battles = kit::Screen(stage, "Battles");
  SceneObject& count = kit::Panel(battles, "Count", {0, kStageY}, {620, 130}, kit::Surface::Plate).Object();
  kit::Icon(count, "shield", {-240, 0}, 96);
  kit::Label(count, "houses.defended", {-50, 2}, {260, 80}, kit::Light(48).Right());
  // The number won and the number required are separate texts around a fixed slash, so each can be
  // set alone.
  house.DefendIndexText = kit::Value(count, "Won", {130, 2}, {90, 90}, kit::Light(64).In(kGold));
  kit::Value(count, "Slash", {185, 2}, {40, 90}, kit::Light(64), "/");
  house.DefendIndexMaxText = kit::Value(count, "Required", {240, 2}, {90, 90}, kit::Light(64));

  // Shares its place with the video button below, so only one of the two may show at a time.
  UiButton& defend = kit::ButtonWithIcon(battles, "Defend", "houses.defend", "shield", {0, kBattleY},
                                         kit::Tone::Red, {640, 200});
  kit::Pulse(defend.Object(), 0.04f);
  // Straight into the battle: the windows before a level offer another level and its boosters.
  defend.Clicked.Wire(frame.Manager<UiWindowManager>(), &UiWindowManager::StartLevelNow);
  house.BattleButton2 = defend.Object();

  UiButton& video = kit::VideoButton(battles, "DefendNow", "houses.defendNow", {0, kBattleY}, {640, 200});
  house._ostraAdIntegration = kit::OfferVideo(video, "");
  // The click goes to the controller as well as to the video offer, whose three outcomes are wired
  // below.
  video.Clicked.Wire(house, &HouseController::CheckWatchAdsOrNotForBattle);
  house._ostraAdIntegration->RWSuccessEvent.Wire(house, &HouseController::GetSuccessRewardedBattleButton);
  house._ostraAdIntegration->RWFailedEvent.Wire(house, &HouseController::GetFailRewardedBattleButton);
  house._ostraAdIntegration->RWClosedEvent.Wire(house, &HouseController::GetCloseRewardedBattleButton);
  house.RewardedButton = video.Object();
  // Only while the free battle waits for its day.
  video.Object().SetActive(false);

  // House 7 gets HouseBattleButton07 and house 12 gets HouseBattleButton12. ReadHouse limits the
  // number to 99, which keeps it to two digits.
  const std::string key = fmt::format("HouseBattleButton{:02}", description.number);
  // Placed 210 above the button, not over it, because the video button takes the free one's place
  // during the wait.
  TimerDay& cooldown = AddCooldown(battles, defend, key, {0, kBattleY + 210}, {640, 130});
  // The video button follows the waiting panel: on when the panel appears, off when it goes. The
  // panel was already hidden before these were wired, so the video button had to be switched off
  // by hand above.
  cooldown.EnableTimerWhenTimerStarts->Add<OnEnableEvent>().OnEnableEvents.Wire(
      video.Object(), &SceneObject::SetActive, true);
  cooldown.EnableTimerWhenTimerStarts->Add<OnDisableEvent>().OnDisableEvents.Wire(
      video.Object(), &SceneObject::SetActive, false);
  house.BattleButton = battles;
  battles.SetActive(false);
  return cooldown;
}

// The hero to be won wears the hat that the player has on, as every hero's portrait does.
class PrizeInWornHat : public InWornHat {
 public:
  Ref<UiImage> picture;
  Look look{};

 private:
  // Redraws the portrait with the given hat, or with none when the optional is empty. It reads
  // picture and look, so both must be set before it is called.
  void Dress(std::optional<Hat> hat) override { picture->sprite = PortraitOf(look, hat); }
};

void AddPrizePicture(const SceneFrame& frame, SceneObject& picture, const HouseDescription& description) {
  // The star is the whole picture for a prize of stars; for a character it is only there until the
  // portrait replaces it.
  UiImage& image = kit::Image(picture, "Image", Sprite::Named("star"), {}, {250, 250});
  if (!description.character) return;
  auto& dressed = picture.Add<PrizeInWornHat>();
  dressed.picture = image;
  dressed.look = frame.catalog.Get<Heroes>().looks.at(*description.character);
  // Set last, once the picture and the look that Dress needs are in place.
  dressed.rack = &frame.catalog.Get<HatRack>();
}

// Once every battle is won.
void AddPrizeStage(const SceneFrame& frame, SceneObject& stage, HouseController& house,
                   const HouseDescription& description) {
  SceneObject& done = kit::Screen(stage, "Defended");
  done.SetActive(false);
  kit::Panel(done, "Title", {0, kStageY}, {760, 130}, kit::Surface::Plate);
  // Child 0 is the Title panel, as with the tip, so that panel must stay the first one added.
  kit::Label(done.Child(0), "houses.allDefended", {0, 0}, {700, 110}, kit::Light(56).In(kGold));

  SceneObject& prize = kit::Panel(done, "Prize", {0, -880}, {760, 420}, kit::Surface::Parchment).Object();
  SceneObject& picture = kit::Group(prize, "Picture", {-200, 10}, {300, 300});
  kit::Rays(picture, {}, 330);
  AddPrizePicture(frame, picture, description);
  // Only stars have an amount to show; a character's picture stands alone.
  if (!description.character) {
    kit::Value(picture, "Amount", {0, -120}, {260, 80}, kit::Light(64).In(kGold),
               "+" + std::to_string(description.stars));
  }

  // Under the button, so that it shows once the button is gone.
  kit::Icon(prize, "tick", {170, 10}, 160);
  UiButton& take = kit::Button(prize, "Take", "houses.takePrize", {170, 10}, kit::Tone::Gold, {360, 180});
  // Hidden at first, which leaves the tick in view, until the controller offers the prize through
  // UnlockPriceButton.
  take.Object().SetActive(false);
  house.UnlockPriceButton = take;
  kit::Label(prize, description.character ? "houses.prizeCharacter" : "houses.prizeStars", {170, 150},
             {380, 70}, kit::Dark(40).In(kTimber));
  house.StarPrizeAnimation = kit::Flight(picture, "star");
  // One flying star for each star won, up to 20: a prize of 50 sends 20. A character's prize has 0
  // stars and is raised to 1.
  house.StarPrizeAnimation->SpawnNumber = std::clamp(description.stars, 1, 20);
  // Gone with the character, who is then on the characters' screen.
  house.PriceImageRoot = prize;
  house.BattlesCompletedWindow = done;
}

}  // namespace

HouseController& AddHouseScreen(const SceneFrame& frame, const HomeLayout& home,
                                const HouseDescription& house) {
  auto& controller = frame.Manager<HouseController>();
  controller.HouseName = house.name;
  controller.HouseCodeForRemoteTimers = house.code;
  // Exactly one of UnlockCharacterAsPrize and StarPrize is true. For a prize of stars the index is
  // a mere 0, which is also a real place in the table, so the flag must be checked before the
  // index is used.
  controller.UnlockCharacterAsPrize = house.character.has_value();
  controller.SelectCharacterIndex = house.character.value_or(0);
  controller.StarPrize = !house.character;
  controller.StarPrizeNumber = house.stars;
  controller._ostraAnalytics = frame.Manager<OstraAnalytics>();
  controller._uiWindowManager = frame.Manager<UiWindowManager>();
  controller._characterManager = frame.Manager<CharacterManager>();
  controller.NotEnoughHammerWindow = frame.Manager<MoneyController>().HammerNotEnough;
  controller.OpenWindowAudio = frame.catalog.Get<Sounds>().unlock;

  // Hangs on the home root and not on its front, which BuildHouseScene switches off.
  SceneObject& screen = kit::Screen(home.root, "House");
  AddTitle(screen, controller);
  AddBackButton(frame, screen, controller);
  // The three layers share this parent, so the controller can hide them together while the title
  // and the back button remain.
  SceneObject& stage = kit::Screen(screen, "Stage");
  AddRepairStage(stage, controller, house);
  AddBattleStage(frame, stage, controller, house);
  AddPrizeStage(frame, stage, controller, house);
  controller.BattleButtonRoot = stage;
  // The hammers and the stars that buy them.
  screen.Add<OnEnableEvent>().OnEnableEvents.Wire(frame.Manager<MoneyController>(),
                                                  &MoneyController::ActivateShopScores);
  return controller;
}

void AddBattleClock(SceneObject& inGame, HouseController& house) {
  SceneObject& plate = kit::Panel(inGame, "BattleClock", {0, 760}, {300, 110}, kit::Surface::Plate).Object();
  auto& clock = plate.Add<Timer>();
  clock._TimeIcon = kit::Icon(plate, "clock", {-100, 0}, 84);
  clock.TimeText = kit::Value(plate, "TimeLeft", {40, 2}, {180, 86}, kit::Light(64));
  clock._MinTimeToChangeColor = 10;
  clock._color = kRed;
  // Running out of time is reported to the controller, which decides what follows; the clock only
  // counts.
  clock.Finished.Wire(house, &HouseController::OnTimeUp);
  clock.SetEnabled(false);  // until the battle's time is known
  house.BattleTimer = clock;

  // Which battle this is: the count of those won before it.
  SceneObject& count = kit::Panel(inGame, "BattleCount", {0, 650}, {240, 90}, kit::Surface::Plate).Object();
  kit::Icon(count, "shield", {-80, 0}, 70);
  // The same count as on the house screen, but in texts of its own, so the controller has two
  // pairs to keep in step.
  house.DefendIndexText2 = kit::Value(count, "Won", {0, 2}, {60, 70}, kit::Light(48).In(kGold));
  kit::Value(count, "Slash", {35, 2}, {30, 70}, kit::Light(48), "/");
  house.DefendIndexMaxText2 = kit::Value(count, "Required", {75, 2}, {60, 70}, kit::Light(48));
}
