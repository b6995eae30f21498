/*
 * Opens the stat window from the front screen with prepared stats, health and money, buys with
 * money or videos, and checks the player, the saved preferences and the rows shown. The stats are
 * written before the launch, and a relaunch shows whether a purchase was really saved.
 */
#include "platform/ui/UiText.h"
#include "tests/game/WardrobeTest.h"

namespace {

class StatWindowTest : public WardrobeTest {
 protected:
  // The greatest health is set to 100, so the health passed in reads as a percentage. The
  // preferences and the remote setting must be in place before the launch that uses them.
  void LaunchHurt(int level, int health, int money) {
    remoteSettings = R"({"I_PROGRESSPLAYERHEALTHSYSTEM": 1})";
    Preferences::SetInt("DrifterHealth", 100);
    Preferences::SetInt("PlayerHealth", health);
    LaunchWith(level, money, 0);
    Tap("Front/Doc");
  }
};

TEST_F(StatWindowTest, BoughtStatsReachThePlayerAndAreSavedWithTheirPayment) {
  Preferences::SetInt("DrifterLevel", 2);
  Preferences::SetInt("DrifterHealth", 115);
  LaunchWith(9, 750, 0);
  Tap("Front/Doc");
  Look("stats-rich");
  Tap("StatWindow/ReloadSpeed/Buy");
  EXPECT_EQ(Player()._health->Max, 115);
  Tap("StatWindow/Life/Buy");
  Look("stats-broke");

  // The two purchases cost 150 and 550, leaving 50 of the 750. Health rises from 115 to 175, and
  // one reload step divides 2.85 by 1.05, giving about 2.71.
  Launch();
  EXPECT_EQ(SavedMoney(), 750 - 150 - 550);
  EXPECT_EQ(Player()._health->Max, 175);
  EXPECT_FLOAT_EQ(Player()._reloadSpeed, 2.85f / 1.05f);
}

TEST_F(StatWindowTest, OnlyAPaidVideoGrantsAndTheTopLevelOffersNoMore) {
  Preferences::SetInt("AimSpeed", 9);
  LaunchWith(9, 0, 0);
  Tap("Front/Doc");
  // The paid ending must come last: the check at the top of each pass shows that the endings
  // before it left the level at 9, and only then does the paid one raise it to 10.
  for (const VideoEnding ending : {VideoEnding::Failed, VideoEnding::ClosedEarly, VideoEnding::Paid}) {
    EXPECT_EQ(Preferences::GetInt("AimSpeed"), 9);
    TapForVideo("StatWindow/AimSpeed/Buy", ending);
  }
  Look("stats-top");
  EXPECT_EQ(Preferences::GetInt("AimSpeed"), 10);
  EXPECT_FALSE(Sight::Pressable("StatWindow/AimSpeed/Buy"));
}

TEST_F(StatWindowTest, ATonicAtItsTopShowsItsValueAndSaysItIsMaxed) {
  Preferences::SetInt("DrifterLevel", 15);  // his health has gone past the tonics' top
  Preferences::SetInt("DrifterHealth", 400);
  Preferences::SetInt("AimSpeed", 10);
  LaunchWith(9, 0, 0);
  Tap("Front/Doc");
  Look("stats-maxed");
  const std::tuple<std::string, std::string, std::string> kRows[] = {
      {"Life", "400", ""}, {"AimSpeed", "2", ""}, {"ReloadSpeed", "1", "1.05"}};
  for (const auto& [row, current, next] : kRows) {
    const std::string line = "StatWindow/" + row + "/Stat/";
    EXPECT_EQ(Sight::Shown(line + "Current")->Get<UiText>().Text(), current) << row;
    EXPECT_EQ(Sight::Shown(line + "Next")->Get<UiText>().Text(), next) << row;
    EXPECT_EQ(Sight::Shown(line + "arrow-right") != nullptr, !next.empty()) << row;
    // The label is looked up without being required, because it is hidden while a next value is
    // shown; a missing label counts as empty text.
    const SceneObject* word = Sight::Shown(line + "Label");
    EXPECT_EQ(word ? word->Get<UiText>().Text() : "", next.empty() ? "MAX" : "") << row;
  }
}

TEST_F(StatWindowTest, TheBandageHealsThreeQuartersForMoneyAndThenForAVideo) {
  // Of 100 health the bandage gives 75, so 10 becomes 85 and the money is spent. The window stays
  // open and still offers it at 85, where a paid video stops at the full 100 instead of reaching
  // 160.
  LaunchHurt(9, 10, 100);
  Look("stats-bandage");
  Tap("Bandage/Buy");
  EXPECT_EQ(Preferences::GetInt("PlayerHealth"), 85);
  EXPECT_EQ(SavedMoney(), 0);
  TapForVideo("Bandage/Buy", VideoEnding::ClosedEarly);
  EXPECT_EQ(Player()._health->HealthAi(), 85);
  TapForVideo("Bandage/Buy", VideoEnding::Paid);
  Look("stats-healed");
  EXPECT_EQ(Preferences::GetInt("PlayerHealth"), 100);
  EXPECT_FALSE(Sight::Pressable("Bandage/Buy"));
}

TEST_F(StatWindowTest, TheBandageIsOfferedUpToThreeQuartersHealthButNeverBeforeABoss) {
  // 75 is the last health that brings the offer and 76 the first that doesn't; at level 12 even 10
  // health brings none. The bandage takes the place of the stat rows, so exactly one of the two
  // shows.
  const std::tuple<int, int, bool> kCases[] = {{9, 75, true}, {9, 76, false}, {12, 10, false}};
  for (const auto& [level, health, offered] : kCases) {
    LaunchHurt(level, health, 0);
    EXPECT_EQ(Sight::Shown("StatWindow/Bandage") != nullptr, offered) << level << " " << health;
    EXPECT_EQ(Sight::Shown("StatWindow/AimSpeed") != nullptr, !offered);
  }
}

}  // namespace
