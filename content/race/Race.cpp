/*
 * Builds the time race's panel, its row template and its progress widget on the win screen, and
 * connects them to the race's manager, panel and controller. One template serves both the list of
 * racers and the win screen, so a change to BuildRow shows in both. The panel's elements are
 * grouped into lists for the ready, won and lost states, and buttons call the TimeRaceManager.
 * Level starts and wins reach the TimeRaceController through Moments.
 */
#include "content/race/Race.h"

#include "content/scenes/SceneFrame.h"
#include "content/screens/HomeLayout.h"
#include "content/screens/Moments.h"
#include "content/ui/Kit.h"
#include "content/ui/Rewards.h"
#include "core/flow/MenuController.h"
#include "meta/race/TimeRaceController.h"
#include "meta/race/TimeRaceManager.h"
#include "meta/race/UI_TimeRacePanel.h"
#include "meta/race/UI_TimeRacePlayer.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/text/Translations.h"
#include "platform/ui/Layouts.h"

using namespace OstraGames::Internal::MetaSystems;

namespace {

constexpr Vec2 kRowSize{900, 128};
constexpr float kRowGap = 14;
constexpr Vec2 kSheetSize{1000, 1560};
constexpr float kBarWidth = 540;
// Sets only the height of the list; no rows are created from this number.
constexpr int kRows = 5;  // the usual four rivals and the player

Ref<Sprite> Fill(Color color) {
  return Sprite::Box({.color = color, .bottomColor = color.Shaded(0.82f), .radius = BoxStyle::kRound});
}

Ref<Sprite> Badge(Color color) {
  return Sprite::Box(
      {.color = color, .radius = BoxStyle::kRound, .border = 6, .borderColor = theme::kLeather});
}

// The badges, bars and backgrounds that a row swaps between.
void GiveLooks(UI_TimeRacePlayer& row) {
  row._defaultBackgroundSprite = Sprite::Box(kit::StyleOf(kit::Surface::Card));
  row._greyBackgroundSprite = Sprite::Box({.color = Color::Hex(0xD9D0C3), .radius = 24});
  row._badgeSprites = {Badge(theme::kGold), Badge(Color::Hex(0xC9CED3)), Badge(Color::Hex(0xC98A4B)),
                       Badge(theme::kTimber)};
  row._greyBadgeSprite = Badge(theme::kGrey);
  row._playerNameColor = theme::kRed;
  row._defaultBarSprite = Fill(theme::kGold);
  row._greyBarSprite = Fill(theme::kGrey);
  row._greenBarSprite = Fill(theme::kGreen);
  // Both arrow states use the same flag, so going grey does not change it.
  row._defaultArrowSprite = Sprite::Named("race-flag");
  row._greyArrowSprite = Sprite::Named("race-flag");
}

void BuildRow(SceneObject& object) {
  object.Add<UiRect>(kRowSize);
  auto& row = object.Add<UI_TimeRacePlayer>();
  // Must come before the bar and the arrow are built, because they take their first sprites from
  // the fields that this call fills.
  GiveLooks(row);
  row._background = kit::Panel(object, "Background", {}, kRowSize, kit::Surface::Card);
  row._localPlayerHighlight =
      kit::Box(object, "Highlight", {}, kRowSize,
               {.color = kTransparent, .radius = 24, .border = 8, .borderColor = theme::kGold});

  row._badgeImage = kit::Box(object, "Badge", {-378, 0}, {100, 100}, {.color = theme::kGold});
  row._badgeText = kit::Value(row._badgeImage->Object(), "Rank", {0, 2}, {70, 64}, kit::Light(52));
  row._nameText = kit::Value(object, "Name", {-40, 32}, {540, 52}, kit::Dark(46).Left().Name());
  row._levelsText = kit::Value(object, "Levels", {360, 0}, {150, 70}, kit::Dark(52));

  constexpr Vec2 kTrackAt{-40, -32};
  kit::Box(object, "Track", kTrackAt, {kBarWidth + 12, 40},
           {.color = theme::kDarkLeather, .radius = BoxStyle::kRound});
  // Placed by its left end, at -40 - 270 = -310, with the pivot there too, so a change of width
  // moves only the right end. The track is 12 wider and 12 higher, which leaves a rim of 6.
  UiRect& bar = AddRect(object, "Bar", kTrackAt - Vec2{kBarWidth / 2, 0}, {kBarWidth, 28});
  bar.SetPivot(Anchor::kLeft);
  row._progressBarRect = bar.Object();
  row._progressBarFill = bar.Object().Add<UiImage>(row._defaultBarSprite);
  // From the bar's centre, like every child.
  row._arrowImage = kit::Image(bar.Object(), "Arrow", row._defaultArrowSprite, {kBarWidth / 2, 10}, {56, 56});
  row._arrowRect = row._arrowImage->Object();
}

// Held in the catalog so that the panel, the win screen and the controller can share them. The two
// flights are templates because the controller is given them to spawn from, not finished objects.
struct RaceTemplates {
  explicit RaceTemplates(const Catalog& /*catalog*/) {}

  Ref<ObjectTemplate> row = CreateTemplate("RaceRow", BuildRow);
  Ref<ObjectTemplate> moneyFlight =
      CreateTemplate("RaceMoneyFlight", [](SceneObject& it) { kit::Flight(it, "money"); });
  Ref<ObjectTemplate> starFlight =
      CreateTemplate("RaceStarFlight", [](SceneObject& it) { kit::Flight(it, "star"); });
};

void BuildPanel(const SceneFrame& frame, UI_TimeRacePanel& panel, TimeRaceManager& race) {
  SceneObject& root = kit::Screen(frame.Layer(UiLayer::Windows), "RacePanel");
  panel._panel = root;
  const float top = kSheetSize.y / 2;
  SceneObject& sheet = kit::Window(root, "race.title", kSheetSize).sheet;

  // The clock counts down only while the race can still be run; once it is over, its result takes the
  // clock's place.
  const float headline = top - 150;
  SceneObject& clock = kit::Group(sheet, "TimeLeft", {0, headline}, {700, 80});
  kit::Icon(clock, "clock", {-250, 0}, 80);
  kit::Label(clock, "race.timeLeft", {-80, 0}, {240, 70}, kit::Dark(48));
  panel._timerText = kit::Value(clock, "Timer", {160, 0}, {260, 70}, kit::Dark(56).In(theme::kRed).Left());

  // Five rows of 128 and six gaps of 14 make 724. The column below is two gaps shorter, 696, which
  // is five rows and the four gaps between them.
  const float listHeight = kRows * kRowSize.y + (kRows + 1) * kRowGap;
  const Vec2 listAt{0, top - 250 - listHeight / 2};
  kit::Panel(sheet, "Hollow", listAt, {kRowSize.x + 2 * kRowGap, listHeight}, kit::Surface::Inset);
  SceneObject& rows = kit::Column(sheet, "Rows", listAt, {kRowSize.x, listHeight - 2 * kRowGap}, kRowGap);
  rows.Get<StackLayout>().alignment = Anchor::kTop;
  panel._playersContainer = rows;
  panel._playerPrefab = frame.catalog.Get<RaceTemplates>().row;

  // The lower edge of the list, from which everything beneath it is measured. With the top at 780
  // the list is centred at 168, so this is -194, and the claim buttons end up at -534.
  const float below = listAt.y - listHeight / 2;
  SceneObject& ready = kit::Group(sheet, "Ready", {0, below - 250}, {900, 420});
  panel._beatLevelsText = kit::Value(ready, "Goal", {0, 110}, {860, 150}, kit::Dark(52).Wrapped(),
                                     Translations::Of("race.beatLevels"));
  kit::Button(ready, "Continue", "race.continue", {0, -90}, kit::Tone::Gold, {560, 170})
      .Clicked.Wire(race, &TimeRaceManager::OnContinueClicked);

  // Both results stand at the same height as the clock, and the prize and claims share the space
  // of the ready group, so only one state may show at a time.
  UiText& won = kit::Label(sheet, "race.won", {0, headline}, {860, 90}, kit::Dark(62).In(theme::kGreen));
  UiText& lost = kit::Label(sheet, "race.lost", {0, headline}, {860, 90}, kit::Dark(62).In(theme::kRed));
  SceneObject& prize = kit::Panel(sheet, "Prize", {0, below - 140}, {400, 120}, kit::Surface::Inset).Object();
  kit::Icon(prize, "money", {-90, 0}, 96);
  panel._rewardText = kit::Value(prize, "Amount", {70, 0}, {210, 90}, kit::Dark(64).Left());

  SceneObject& claims = kit::Row(sheet, "Claims", {0, below - 340}, {900, 180}, 40);
  kit::Button(claims, "Claim", "race.claim", {}, kit::Tone::Green, {410, 170})
      .Clicked.Wire(race, &TimeRaceManager::OnRewardClaimed);
  UiButton& doubled = kit::VideoButton(claims, "ClaimDouble", "race.claimDouble", {}, {410, 170});
  panel._doubleClaimButton = doubled.Object();
  // The doubled prize waits for the video's success event, while the plain claim button calls the
  // manager on the click itself.
  kit::OfferVideo(doubled, "TimeRaceDouble").RWSuccessEvent.Wire(race, &TimeRaceManager::OnRewardDoubled);

  // The prize and the claims belong to both the won and the lost list. Code that switches states
  // must hide the old list before it shows the new one, or it would hide these shared elements
  // again.
  panel._objectsToShowOnRaceReady = {clock, ready};
  panel._objectsToShowOnRaceWon = {won.Object(), prize, claims};
  panel._objectsToShowOnRaceLost = {lost.Object(), prize, claims};
}

// Between the first win screen's wheel and its buttons.
void AddEndLevelProgress(const SceneFrame& frame, UI_TimeRacePanel& panel) {
  // The win screen must already be built, with a RewardScreen inside it, because the result is
  // used at once.
  SceneObject* screen = frame.Manager<MenuController>().WinScreen->FindNamed("RewardScreen");
  // The group does the placing and scaling, so the row inside it keeps the size and layout of the
  // template.
  SceneObject& place = kit::Group(*screen, "RaceProgress", {0, -562}, kRowSize);
  place.SetLocalScale(0.82f);  // its smallest text is still the smallest that reads well
  SceneObject& widget = frame.catalog.Get<RaceTemplates>().row->Instantiate(&place);
  kit::PopIn(widget);
  panel._endLevelProgress = widget.Get<UI_TimeRacePlayer>();
}

}  // namespace

void AddTimeRace(const SceneFrame& frame, const HomeLayout& home) {
  auto& race = frame.Manager<TimeRaceManager>();
  auto& panel = frame.Manager<UI_TimeRacePanel>();
  auto& controller = frame.Manager<TimeRaceController>();
  // The manager knows the panel and the controller knows the manager, so calls from the moments
  // and from the buttons end up at the same race.
  race._timeRaceUI = panel;
  race._playerName = Translations::Of("race.you");
  controller._manager = race;

  UiButton& button = kit::SideButton(home.leftColumn, "Race", "race-flag", "race.button");
  button.Clicked.Wire(panel, &UI_TimeRacePanel::ShowPanel, true);
  panel._openButton = button.Object();

  BuildPanel(frame, panel, race);
  AddEndLevelProgress(frame, panel);

  // The prize flies from where it was shown, after the panel has gone.
  controller.SpawnPoint = kit::Group(frame.Layer(UiLayer::Top), "RacePrizeSpot", {0, -480});
  const auto& templates = frame.catalog.Get<RaceTemplates>();
  controller.MoneyAnimation = templates.moneyFlight;
  controller.StarAnimation = templates.starFlight;

  auto& moments = frame.Manager<Moments>();
  // Only the start and the win of a level are reported from here; a lost level sends nothing to
  // the controller through these lines.
  moments.levelStarted.Wire(controller, &TimeRaceController::OnLevelStart);
  moments.levelWon.Wire(controller, &TimeRaceController::CompleteLevel);
}
