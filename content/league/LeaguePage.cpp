/*
 * Builds the league page's objects and hands references to them to one RankManager, which ties the
 * page together. AddLeaguePage adds the manager, GiveTables loads it with data, templates and
 * sounds, and the other Add functions lay out the page from the top down while storing texts,
 * images and buttons in the manager's fields. BuildRow serves twice: as the template for the
 * table's rows, and directly for the player's own row above the table. Two small components on the
 * table hide distant rows and scroll to the player's.
 */
#include "content/league/LeaguePage.h"

#include "content/league/LeagueTables.h"
#include "content/scenes/SceneFrame.h"
#include "content/sounds/Sounds.h"
#include "content/tabs/TabRow.h"
#include "content/ui/Rewards.h"
#include "core/economy/MoneyController.h"
#include "meta/league/RankAnim.h"
#include "meta/league/RankData.h"
#include "meta/league/RankManager.h"
#include "platform/math/Numbers.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiEffects.h"
#include "toolkit/events/StepRelays.h"

namespace {

using namespace theme;

constexpr Vec2 kRowSize{1000, 124};
constexpr float kRowGap = 8;
constexpr float kHiddenMargin = 3 * (kRowSize.y + kRowGap);
// Centres of the blocks, from the top down. Their heights just clear one another: the milestones,
// 290 high, end at 345 - 145 = 200, the player's row spans 196 to 72, and the table begins at 62.
// A taller block needs the ones below it moved.
constexpr float kHeaderY = 880, kProfileY = 620, kMilestonesY = 345, kPlayerRowY = 134;
constexpr float kTableTop = 62;
constexpr float kBarWidth = 760, kBarY = -62;
constexpr Vec2 kChoiceSize{200, 150};
constexpr float kChoiceFlagScale = 1.35f;
constexpr float kBadgeOnBarScale = 0.8f;
constexpr Color kRowColor = kCream;

// Draws only the rows that the table's window shows, so that a hundred rows scroll as lightly as ten. The
// margin covers a fast fling, which the rows' places of the frame before may trail.
class RowsInView : public Component {
 private:
  void OnLateFrame() override {
    const Area view = Object().Get<UiRect>().WorldArea().Grown({0, kHiddenMargin});
    for (SceneObject* row : Object().Get<ScrollView>().content->Object().Children()) {
      // An alpha of 0 leaves the row active, so it keeps its place in the list and can be tested
      // again next frame. The group is added when a row is first met, so rows made later need no
      // preparation.
      row->GetOrAdd<UiGroup>().alpha = row->Get<UiRect>().WorldArea().Overlaps(view) ? 1.f : 0.f;
    }
  }
};

// The table opens on the player's own row, wherever he stands.
class TurnToPlayer : public Component {
 public:
  Ref<RankManager> league;

 private:
  // The league is copied into the routine here, so it has to be set before the component is
  // enabled. This runs at each enabling, not just the first.
  void OnEnable() override { StartRoutine(Turn(league, Object().Get<ScrollView>())); }

  // Static, with both references passed by value: a coroutine keeps its own copies of such
  // parameters across the wait, so nothing after it reads the component itself.
  static Routine Turn(Ref<RankManager> league, Ref<ScrollView> table) {
    co_await EndOfFrame{};  // by when the rows are made and laid out
    // If the player has no row by now, the table stays where it is.
    if (league->PlayerRankObject) table->ScrollTo(*league->PlayerRankObject);
  }
};

// See RankManager.h for the children that the rules reach by their place. The name has the upper line to
// itself and the kills and head shots the lower, so that a long name and a veteran's numbers, up to a
// million XP, all show whole at their full size.
void BuildRow(SceneObject& row) {
  row.GetOrAdd<UiRect>().SetSize(kRowSize);
  // Places count from the row's middle, so left is -500. The columns then run without touching:
  // position -494 to -406, flag -400 to -312, name -290 to 190, XP 216 to 440 and its icon 450 to
  // 494.
  const float left = -kRowSize.x / 2;
  constexpr float kUpper = 28, kLower = -31;
  // The background has to stay child 0 and the flag child 2, since AddLeaguePage reaches both by
  // index. The fill is white and the colour set apart from it, so that the player's own row can
  // turn gold by that one field.
  kit::Box(row, "Background", {}, kRowSize,
           {.color = kWhite, .radius = 24, .border = 4, .borderColor = kTimber})
      .color = kRowColor;
  kit::Value(row, "Position", {left + 50, 0}, {88, 64}, kit::Dark(42));
  kit::Image(row, "Flag", nullptr, {left + 144, 0}, {88, 88});
  kit::Value(row, "Name", {-50, kUpper}, {480, 58}, kit::Dark(44).Left().Name());
  // Its left edge, -269 - 21 = -290, lines up with the name's, -50 - 240.
  kit::Icon(row, "skull", {-269, kLower}, 42);
  kit::Value(row, "Kills", {-180, kLower}, {124, 46}, kit::Dark(kSmallText).Left());
  kit::Icon(row, "head-shot", {-89, kLower}, 42);
  kit::Value(row, "HeadShots", {0, kLower}, {124, 46}, kit::Dark(kSmallText).Left());
  kit::Value(row, "Xp", {328, 0}, {224, 64}, kit::Dark(48).Right());
  kit::Icon(row, "xp", {-left - 28, 0}, 44);
}

void BuildFlagChoice(SceneObject& choice) {
  choice.Add<UiRect>(kChoiceSize);
  choice.Add<UiImage>(kit::StyleOf(kit::Surface::Card));
  choice.Add<UiButton>();
  // Without an offset the shadow spreads evenly on all sides, as a gold halo. It starts disabled,
  // so a new tile shows unmarked.
  auto& mark = choice.Add<SoftShadow>();
  mark.color = kGold;
  mark.offset = {};
  mark.blur = 26;
  mark.spread = 12;
  mark.SetEnabled(false);
  kit::Image(choice, "Flag", nullptr, {}, {96, 96}).Object().SetLocalScale(kChoiceFlagScale);
}

void BuildFlagWindow(SceneObject& window) {
  kit::AsScreen(window);
  SceneObject& cover = kit::Dimmer(window).Object();
  SceneObject& sheet = kit::Panel(cover, "Sheet", {0, -20}, {940, 880}).Object();
  kit::PopIn(sheet);
  kit::Banner(sheet, "league.flags", {0, 440}, 640);
  // The grid hangs from the window and not from the sheet, so it needs a PopIn of its own. Sixteen
  // flags fill four by four tiles: 4 × 200 + 3 × 16 = 848 across and 4 × 150 + 3 × 16 = 648 down,
  // within 880 by 680.
  SceneObject& flags = kit::Group(window, "Flags", {0, -60}, {880, 680});
  flags.Add<GridLayout>(4, kChoiceSize, Vec2{16});
  kit::PopIn(flags);
  kit::CloseButton(window, {420, 400});
}

// Sets the stage as it stands before the show: the shine, new badge, score, confetti and Continue
// button start inactive, and RankAnim gets a reference to each so that it can still reach them.
void BuildRankUp(SceneObject& root, const Catalog& catalog) {
  auto& anim = kit::AsScreen(root).Add<RankAnim>();
  root.Add<StartEvent>().StartEvents.Wire(anim, &RankAnim::AnimStart);
  kit::Dimmer(root, 0.94f);
  kit::Banner(root, "league.rankUp", {0, 760}, 820);
  SceneObject& shine = kit::Rays(root, {0, 220}, 1150).Object();
  shine.SetActive(false);
  anim.BackgroundShineRay = shine;
  // The rules grow the new badge to a scale of their own, which this stage enlarges.
  SceneObject& stage = kit::Group(root, "Stage", {0, 220});
  stage.SetLocalScale(1.35f);
  anim.OldRankImage = kit::Image(stage, "OldBadge", nullptr, {}, {120, 120});
  // The old badge stands at the scale named for the new one, so that the two match in size when
  // one replaces the other.
  anim.OldRankImage->Object().SetLocalScale(RankAnim::kNewBadgeScale);
  anim.NewRankImage = kit::Image(stage, "NewBadge", nullptr, {}, {120, 120});
  anim.NewRankImage->Object().SetActive(false);
  anim.RankNameText = kit::Value(root, "LeagueName", {0, -150}, {900, 130}, kit::Light(96).In(kGold).Name());

  // The icon and the number, side by side in the middle whatever the number's length.
  SceneObject& score = kit::Group(root, "Score", {0, -330}, {900, 120});
  score.Add<StackLayout>(Stacking::Row, 16);
  kit::Icon(score, "xp", {}, 100);
  anim.PlayerXP = kit::Value(score, "Xp", {}, {280, 100}, kit::Light(80).Left());
  // With the number at 780, the icon's 100 and the gap of 16 bring the row to 896, still inside
  // the group's 900.
  anim.PlayerXP->Object().Add<FitToText>(780.f);
  score.SetActive(false);
  anim.ScoreText = score;

  SceneObject& confetti = kit::Group(root, "Celebration");
  kit::Confetti(confetti, {0, 500});
  confetti.SetActive(false);
  anim.ConfettiAnim = confetti;

  anim.ContinueButton = kit::Button(root, "Continue", "league.continue", {0, -720}, kit::Tone::Gold);
  anim.ContinueButton->Object().SetActive(false);
  const auto& sounds = catalog.Get<Sounds>();
  anim.OpenUpSound = sounds.window;
  anim.RankUpSound = sounds.levelUp;
}

struct LeagueTemplates {
  // The builder holds the catalog by reference, so the catalog must still exist whenever the
  // builder runs.
  explicit LeagueTemplates(const Catalog& catalog)
      : rankUp(CreateTemplate("RankUp", [&catalog](SceneObject& root) { BuildRankUp(root, catalog); })) {}

  Ref<ObjectTemplate> row = CreateTemplate("LeagueRow", BuildRow);
  Ref<ObjectTemplate> flagWindow = CreateTemplate("FlagWindow", BuildFlagWindow);
  Ref<ObjectTemplate> flagChoice = CreateTemplate("FlagChoice", BuildFlagChoice);
  Ref<ObjectTemplate> rankUp;
};

void AddHeader(RankManager& league, SceneObject& page) {
  SceneObject& header =
      kit::Panel(page, "Header", {0, kHeaderY}, {1000, 250}, kit::Surface::Leather).Object();
  kit::Rays(header, {-330, 0}, 330);
  league._rankImagePrefab = kit::Image(header, "Badge", nullptr, {-330, 0}, {120, 120});
  // 120 × 1.75 = 210, which leaves a margin inside the panel's height of 250.
  league._rankImagePrefab->Object().SetLocalScale(1.75f);
  kit::Label(header, "league.title", {110, 56}, {560, 60}, kit::Light(kSmallText).In(kOldParchment));
  league._RankNameText =
      kit::Value(header, "LeagueName", {110, -24}, {560, 110}, kit::Light(84).In(kGold).Name());
}

void AddProfile(RankManager& league, SceneObject& page) {
  SceneObject& card = kit::Panel(page, "Profile", {0, kProfileY}, {1000, 240}, kit::Surface::Card).Object();

  UiButton& flag = kit::BlankButton(card, "FlagButton", {-370, 0}, {200, 170}, kit::Tone::Brown);
  league.PlayerFlagImage = kit::Image(flag.Object(), "Flag", nullptr, {0, 6}, {170, 140});
  kit::Icon(flag.Object(), "pencil", {80, -62}, 64);
  flag.Clicked.Wire(league, &RankManager::CreateFlagSelection);

  UiImage& box = kit::Panel(card, "NickName", {0, 0}, {460, 120}, kit::Surface::Inset);
  auto& field = box.Object().Add<TextField>();
  field.touchPadding = {0, 16};
  // The text spans -215 to 155 and the pencil starts at 156, so a wider label would run under it.
  field.label = kit::Value(box.Object(), "Text", {-30, 0}, {370, 80}, kit::Dark(52).Left().Name());
  kit::Icon(box.Object(), "pencil", {188, 0}, 64);
  field.EditingEnded.Wire(league, &RankManager::ChangeNickNameUpdateText);
  league.DefaultPlayerNameText = field;

  // Room for a veteran's six figures.
  kit::Icon(card, "skull", {284, 50}, 64);
  league.killPlayerStat = kit::Value(card, "Kills", {404, 50}, {160, 64}, kit::Dark(46).Left());
  kit::Icon(card, "head-shot", {284, -50}, 64);
  league.headshotPlayerStat = kit::Value(card, "HeadShots", {404, -50}, {160, 64}, kit::Dark(46).Left());
}

// Money, stars, money, stars, at a fifth, two, three and four fifths of the bar.
void AddMilestone(RankManager& league, SceneObject& panel, int index) {
  // Even indexes pay money, odd ones stars. Places count from the bar's middle: index 0 gives 760
  // × (0.2 - 0.5) = -228, then come -76, 76 and 228. Index 4 would fall on the bar's very end, so
  // the spacing suits four milestones.
  const bool money = index % 2 == 0;
  const std::string icon = money ? "money" : "star";
  const float x = kBarWidth * (0.2f * static_cast<float>(index + 1) - 0.5f);
  SceneObject& milestone = kit::Group(panel, "Milestone-" + ToText(index), {x, 52}, Vec2{kTouchTarget});

  // Must be the milestone's first child, because the pulse below scales Child(0).
  UiButton& claim = kit::BlankButton(milestone, "Claim", {}, Vec2{kTouchTarget}, kit::Tone::Green);
  claim.interactable = false;
  claim.disabledTint = {0.55f, 0.55f, 0.55f, 1};
  claim.Object().Add<Shine>().SetEnabled(false);
  kit::Icon(claim.Object(), icon, {-4, 24}, 72);
  // Grows in step with RewardedButtons, one entry a call, so an index means the same milestone in
  // both.
  league.RewardAmountTexts.emplace_back(
      kit::Value(claim.Object(), "Amount", {0, -38}, {124, 52}, kit::Light(kSmallText + 4)));
  // The two marks take the tile's top right corner, clear of its reward and its amount.
  constexpr Vec2 kCorner{48, 56};
  SceneObject& claimable = kit::Badge(milestone, kCorner).Object();
  claimable.SetActive(false);
  // In the panel it sits at 52 - 86 = -34 and reaches down to -49, just past the bar's top edge at
  // -62 + 22 = -40.
  SceneObject& notch = kit::Icon(milestone, "triangle", {0, -86}, 30).Object();
  notch.SetLocalRotation(FromEuler({0, 0, 180}));  // down at its place on the bar
  SceneObject& taken = kit::Group(milestone, "Taken", kCorner, {68, 68});
  kit::Box(taken, "Disc", {}, {68, 68}, {kCream, kOldParchment, BoxStyle::kRound, 4, kDarkLeather});
  kit::Icon(taken, "tick", {3, 2}, 58);
  taken.SetActive(false);
  UIAnimation& flight = kit::Flight(milestone, icon);
  flight.SpawnNumber = money ? 10 : 6;

  // Swells the claim button to 1.08 and back, half a second each way. The notch and the corner
  // marks are its siblings, so they keep still.
  auto& pulse = milestone.Add<TweenPlayer>([](SceneObject& it) {
    return tween::Scale(it.Child(0), 1.08f, 0.5f).Eased(Ease::InOutSine).Looped(kEndless, LoopKind::Yoyo);
  });
  pulse.SetEnabled(false);
  league.RewardedButtons.emplace_back(milestone);
}

void AddMilestones(RankManager& league, SceneObject& page) {
  SceneObject& panel =
      kit::Panel(page, "Milestones", {0, kMilestonesY}, {1040, 290}, kit::Surface::Leather).Object();
  // Made before the milestones, so that their notches lie over the bar.
  league.RewardCurrentProgressBarImage = kit::Bar(panel, "Climb", {0, kBarY}, {kBarWidth, 44});
  for (int index = 0; index < RankManager::kMilestones; ++index) AddMilestone(league, panel, index);
  for (const float side : {-1.f, 1.f}) {
    UiImage& badge = kit::Image(panel, side < 0 ? "ThisLeague" : "NextLeague", nullptr,
                                {side * 455, kBarY + 10}, {120, 120});
    badge.Object().SetLocalScale(kBadgeOnBarScale);
    (side < 0 ? league.RewardRankCurrentImage : league.RewardRankNextImage) = badge;
  }
}

// Appends a list for each league, so a manager should pass through here once.
void GiveTables(RankManager& league, const SceneFrame& frame) {
  const auto& tables = frame.catalog.Get<LeagueTables>();
  league._playerRankData = frame.Manager<MoneyController>().PlayerRankData;
  league._RankNames = tables.names;
  league._RankImages = tables.badges;
  league.Flags = tables.flags;
  for (const std::vector<Ref<RankData>>& rivals : tables.rivals) {
    RankDataList& list = league._rankDatas.emplace_back();
    // The player heads each league's list, and it is the same RankData as MoneyController's, not a
    // separate record for each league. With 99 rivals a list holds 100 entries.
    list.rankDatas.push_back(league._playerRankData);
    list.rankDatas.insert(list.rankDatas.end(), rivals.begin(), rivals.end());
  }
  const auto& templates = frame.catalog.Get<LeagueTemplates>();
  league._rankDataPrefab = templates.row;
  league.FlagPrefabWindow = templates.flagWindow;
  league.FlagPrefab = templates.flagChoice;
  league._RankUpAnim = templates.rankUp;
  league.Canvas03 = frame.Layer(UiLayer::Top);
  const auto& sounds = frame.catalog.Get<Sounds>();
  league.TransferSound = sounds.coins;
  league.ButtonSound = sounds.button;
}

}  // namespace

void AddLeaguePage(const SceneFrame& frame, const HomeLayout& home) {
  SceneObject& page = kit::Screen(TabPage(home, Tab::League), "League");
  auto& league = page.Add<RankManager>();
  GiveTables(league, frame);
  league._SelectedColor = kGold;

  AddHeader(league, page);
  AddProfile(league, page);
  AddMilestones(league, page);

  SceneObject& own = kit::Group(page, "PlayerRow", {0, kPlayerRowY});
  // Built in place instead of from the template, so its children are there at once for the two
  // lookups below.
  BuildRow(own);
  own.Child(0).Get<UiImage>().color = kGold;
  league._PlayerRankDataPrefab = own;
  league.PlayerFlagImage2 = own.Child(2).Get<UiImage>();

  // The table fills what is left between the player's row and the page's bottom. ScrollList is
  // given a centre, hence the top less half the height.
  constexpr float kTableHeight = kTableTop - kPageBottom;
  league._rankDataParent =
      kit::ScrollList(page, "Table", {0, kTableTop - kTableHeight / 2}, {1040, kTableHeight}, kRowGap);
  // ScrollList hands back the content that holds the rows. The ScrollView is on its parent, and
  // both components look for it on their own object, so they belong there.
  SceneObject& table = *league._rankDataParent->Parent();
  table.Add<RowsInView>();
  table.Add<TurnToPlayer>().league = league;
}
