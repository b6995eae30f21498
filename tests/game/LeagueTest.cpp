/*
 * Drives the league screen through whole launches of the game and checks what it shows and what it
 * saves. A test writes XP and other preferences first, launches, taps its way to the tab, and
 * reads texts and positions back from the scene. Further launches inside a test start from the
 * preferences the earlier ones left, which is how milestones, profile and rank-up are shown to
 * persist. XP changed in the middle of a test takes a new launch before the table is looked at
 * again.
 */
#include "content/ui/Theme.h"
#include "meta/league/RankManager.h"

#include "platform/input/Input.h"
#include "platform/math/Numbers.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiText.h"
#include "tests/game/GameTest.h"

namespace {

using testing::IsEmpty;

// A full table is 99 rivals and the player, so his zero-based index runs from 0 for the leader to
// 99 for the last place.
constexpr int kRows = 100;

class LeagueTest : public GameTest {
 protected:
  // Settings and preferences have to be in place before Launch. Level 3 just meets the unlock
  // level given in the settings, and the half second at the end leaves the tab time to settle.
  void OpenLeague(int xp) {
    remoteSettings = R"({"B_LEAGUE_ENABLE": true, "I_LEAGUE_UNLOCK_LEVEL": 3})";
    SaveAtLevel(3);
    Preferences::SetInt("RankPlayerXP", xp);
    Launch();
    Tap("Tabs/LeagueTab");
    hands.Wait(0.5f);
  }

  static SceneObject& Table() { return *Sight::Shown("League/Table/Content"); }
  static std::string TextAt(const SceneObject& row, int child) {
    return row.Child(child).Get<UiText>().Text();
  }
  static std::string Shown(std::string_view path) { return Sight::Shown(path)->Get<UiText>().Text(); }
  static int Money() { return Preferences::GetInt(SaveKeys::kMoney); }
  static int Stars() { return Preferences::GetInt(SaveKeys::kStars); }

  // The XP of every row, and the row in which the player stands.
  static std::pair<std::vector<int>, int> ReadTable() {
    std::vector<int> xp;
    int player = -1;
    // Rows are read in child order, so an index in the vector is the place less one. Cells are
    // found by child index too: 1 is the place, 3 the name and 8 the XP, so a change to the row's
    // layout shifts these numbers.
    for (const SceneObject* row : Table().Children()) {
      xp.push_back(ParseInt(TextAt(*row, 8)).value());
      // This is the name he carries until one is typed. After a change of nickname no row matches
      // and the index stays -1.
      if (TextAt(*row, 3) == "Player1234") player = static_cast<int>(xp.size()) - 1;
    }
    return {xp, player};
  }

  // Twelve Backspaces clear the field first, enough for either ten-character name used here. Press
  // and release each get frames of their own, so that the field sees separate strokes and not one
  // held key. Enter then commits the text.
  void TypeName(std::string_view name) {
    Tap("League/NickName");
    for (int i = 0; i < 12; ++i) {
      Service<Input>().Press(Control::Backspace);
      RunFrames();
      Service<Input>().Release(Control::Backspace);
      RunFrames();
    }
    Service<Input>().Type(name);
    RunFrames();
    Service<Input>().Press(Control::Enter);
    RunFrames();
    Service<Input>().Release(Control::Enter);
    RunFrames();
  }
};

TEST_F(LeagueTest, TheTableShowsThePlayerAmongRivalsSpreadEvenlyAcrossHisLeague) {
  OpenLeague(5000);
  Snapshot("league-table");
  EXPECT_EQ(Shown("Header/LeagueName"), "Wrangler");
  const auto [xp, player] = ReadTable();
  // Asserted, because back(), front() and the player's index below need a filled vector.
  ASSERT_EQ(xp.size(), kRows);
  EXPECT_TRUE(std::ranges::is_sorted(xp, std::greater{}));
  // Floor 4560, next 7232: a step of 26 from the floor, so 16 rivals lie at or below 5000.
  EXPECT_EQ(xp.back(), 4560 + 26);
  // The top rival stands at 4560 + 2574 = 7134, still short of the next floor.
  EXPECT_EQ(xp.front(), 4560 + 99 * 26);
  // He is 440 above the floor, and 440 / 26 leaves 16 whole steps below him: index 83, shown as
  // place 84.
  EXPECT_EQ(player, kRows - 1 - 16);
  EXPECT_EQ(xp[player], 5000);
  EXPECT_EQ(TextAt(Table().Child(player), 1), ToText(player + 1) + ".");
  EXPECT_EQ(TextAt(*Sight::Shown("League/PlayerRow"), 1), ToText(player + 1) + ".");
  EXPECT_THAT(Sight::ClippedTexts(), IsEmpty());

  // It opens on his row, and a flick towards the leaders carries it on after the finger lifts.
  const ScrollView& view = Sight::Shown("League/Table")->Get<ScrollView>();
  EXPECT_TRUE(view.Rect().WorldArea().Contains(Table().Child(player).Get<UiRect>().WorldArea()));
  const float before = Table().LocalPosition().y;
  const Vec2 middle = *Sight::PointOf(view);
  // The finger covers 260 units in 0.15 seconds and the content follows it to a lower y. The
  // reading at lift-off shows the drag itself, and the one two seconds later shows the glide that
  // comes after it.
  hands.Swipe(middle, middle - Vec2{0, 260}, 0.15f);
  const float lifted = Table().LocalPosition().y;
  hands.Wait(2);
  EXPECT_LT(lifted, before);
  EXPECT_LT(Table().LocalPosition().y, lifted);
  Snapshot("league-scrolled");
}

TEST_F(LeagueTest, AVeteransNumbersAndTheLongestNamesShowWholeAtTheirFullSize) {
  // A million XP, as 60000 kills and 20000 head shots earn it.
  Preferences::SetInt("RankPlayerKill", 60000);
  // Ten XP for a kill and twenty for a head shot: 600000 + 400000.
  Preferences::SetInt("RankPlayerHeadShot", 20000);
  OpenLeague(1'000'000);
  Snapshot("league-veteran");
  EXPECT_THAT(Sight::ClippedTexts(), IsEmpty());
  const SceneObject& row = *Sight::Shown("League/PlayerRow");
  EXPECT_EQ(TextAt(row, 8), "1000000");
  for (const int child : {1, 3, 5, 7, 8}) {
    const UiText& text = row.Child(child).Get<UiText>();
    // Text that is shrunk to fit shows smaller than its format asks, so equality means that even
    // the seven-digit XP fits its cell.
    EXPECT_EQ(text.ShownSize(), text.format.size) << text.Text();
  }
  // And no rival's name is shrunk below what reads well.
  for (const SceneObject* rival : Table().Children()) {
    const UiText& name = rival->Child(3).Get<UiText>();
    EXPECT_GE(name.ShownSize(), theme::kSmallText) << name.Text();
  }
}

// XP, the league's name, and his place in its table.
class LeagueOfXp : public LeagueTest,
                   public testing::WithParamInterface<std::tuple<int, std::string, int>> {};

// Floors are inclusive. 1759 is still Greenhorn and leads its table, as the top rival there has 99
// * 17 = 1683, while 1760 opens Drifter in last place. From 26544 on the league stays Legend with
// him in front.
TEST_P(LeagueOfXp, IsTheLastWhoseFloorItReaches) {
  const auto& [xp, league, place] = GetParam();
  OpenLeague(xp);
  EXPECT_EQ(Shown("Header/LeagueName"), league);
  EXPECT_EQ(ReadTable().second, place);
  if (xp > 30000) Snapshot("league-top");
}

INSTANTIATE_TEST_SUITE_P(
    Floors, LeagueOfXp,
    testing::Values(std::tuple{0, "Greenhorn", kRows - 1}, std::tuple{1759, "Greenhorn", 0},
                    std::tuple{1760, "Drifter", kRows - 1},
                    std::tuple{26543, "Legend", 0},  // the top league is the last with a next
                    std::tuple{26544, "Legend", 0}, std::tuple{1'000'000, "Legend", 0}));

TEST_F(LeagueTest, AMilestonePaysOncePerLeague) {
  // Rivals at 17, 34, ... in the first league: 330 puts him 81st, where only the first milestone opens.
  OpenLeague(330);
  // 330 / 17 leaves 19 rivals below him, so the index is 99 - 19 = 80.
  EXPECT_EQ(ReadTable().second, 80);
  EXPECT_TRUE(Sight::Pressable("Milestone-0/Claim"));
  for (const char* closed : {"Milestone-1/Claim", "Milestone-2/Claim", "Milestone-3/Claim"})
    EXPECT_FALSE(Sight::Pressable(closed)) << closed;
  Snapshot("league-milestone");
  const int money = Money();
  Tap("Milestone-0/Claim");
  EXPECT_EQ(Money(), money + 50);
  hands.Wait(2);
  Snapshot("league-milestone-taken");
  EXPECT_FALSE(Sight::Pressable("Milestone-0/Claim"));
  const UiRect& tick = Sight::Shown("Milestone-0/Taken")->Get<UiRect>();
  const UiRect& amount = Sight::Shown("Milestone-0/Claim/Amount")->Get<UiRect>();
  EXPECT_EQ(amount.Object().Get<UiText>().Text(), "50");
  EXPECT_FALSE(tick.WorldArea().Overlaps(amount.WorldArea())) << "the tick hides the amount";
  EXPECT_EQ(Preferences::GetInt("LeagueReward:0:0"), 1);

  Launch();
  Tap("Tabs/LeagueTab");
  EXPECT_FALSE(Sight::Pressable("Milestone-0/Claim")) << "taken in this league";
  EXPECT_EQ(Money(), money + 50);

  // At the top of the next league all four are there again: money, stars, money, stars.
  Preferences::SetInt("RankPlayerXP", 4559);
  // 4559 is one short of Wrangler, so he leads the Drifter table. Having left Greenhorn he meets
  // the rank-up window, which has to be closed before the milestones are tapped.
  Launch();
  Tap("Tabs/LeagueTab");
  Tap("RankUp/Continue");
  const int stars = Stars();
  for (int milestone = 0; milestone < RankManager::kMilestones; ++milestone)
    Tap("Milestone-" + ToText(milestone) + "/Claim");
  // Money is compared with the reading taken before the first claim, so the 50 from Greenhorn is
  // still in the sum. Stars are counted from just before these four claims.
  EXPECT_EQ(Money(), money + 50 + 2 * 50);
  EXPECT_EQ(Stars(), stars + 2 * 5);
}

TEST_F(LeagueTest, TheNickNameAndFlagSurviveARelaunchAndTheNameShowsAsTyped) {
  OpenLeague(600);
  TypeName("<b>Kid</b>");
  Tap("League/FlagButton");
  Snapshot("league-flags");
  // Two flags are tapped in one visit, and the later one is what has to be saved.
  Tap("FlagWindow/Flags/1");
  Tap("FlagWindow/Flags/3");
  Tap("FlagWindow/Close");
  EXPECT_FALSE(Sight::Shown("FlagWindow"));

  Launch();
  Tap("Tabs/LeagueTab");
  hands.Wait(0.5f);
  Snapshot("league-profile");
  EXPECT_EQ(Preferences::GetString("RankNickName"), "<b>Kid</b>");
  EXPECT_EQ(Preferences::GetInt("RankFlagIndex"), 3);
  for (const char* name : {"PlayerRow/Name", "NickName/Text"}) {
    const UiText& text = Sight::Shown(name)->Get<UiText>();
    EXPECT_EQ(text.Text(), "<b>Kid</b>") << name;
    // Three characters for the opening tag, three for Kid and four for the closing tag. A label
    // that read the tags as markup would count 3.
    EXPECT_EQ(text.CharacterCount(), 10) << name << " reads the name as markup";
  }
  // A name of blanks is no name: the old one stays.
  TypeName("   ");
  EXPECT_EQ(Preferences::GetString("RankNickName"), "<b>Kid</b>");
  EXPECT_EQ(Shown("NickName/Text"), "<b>Kid</b>");
}

// The league he was last seen in is kept in PlayerRankPrevious. Going from index 0 to index 2
// passes over Drifter and still plays a single rank-up, for Wrangler. Once that is closed the
// preference reads 2, so the next launch has nothing to celebrate.
TEST_F(LeagueTest, EnteringAHigherLeaguePlaysTheRankUpOnce) {
  OpenLeague(1000);
  EXPECT_FALSE(Sight::Shown("RankUp")) << "nothing to celebrate on the first opening";
  EXPECT_EQ(Preferences::GetInt("PlayerRankPrevious"), 0);

  Preferences::SetInt("RankPlayerXP", 4600);
  Launch();
  Tap("Tabs/LeagueTab");
  ASSERT_TRUE(Sight::Shown("RankUp"));
  hands.Wait(1);
  Snapshot("league-rank-up-shake");
  ASSERT_TRUE(hands.WaitUntil([] { return Sight::Pressable("RankUp/Continue") != nullptr; }, 3));
  hands.Wait(1.6f);
  Snapshot("league-rank-up");
  EXPECT_EQ(Shown("RankUp/LeagueName"), "Wrangler");
  EXPECT_EQ(Shown("RankUp/Score/Xp"), "4600");
  Tap("RankUp/Continue");
  EXPECT_FALSE(Sight::Shown("RankUp"));
  EXPECT_EQ(Preferences::GetInt("PlayerRankPrevious"), 2);

  Launch();
  Tap("Tabs/LeagueTab");
  EXPECT_FALSE(Sight::Shown("RankUp"));
}

}  // namespace
