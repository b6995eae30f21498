/*
 * Plays the hat menu by taps and checks the outcome on the two figures' hat parents, in the saved
 * stars and in the resource log. The tests launch with a set number of stars, the last argument of
 * LaunchWith, then reach the menu through a character's card. Tapping a hat's row changes just the
 * figure on screen; the figure in the level changes once Buy or Wear is followed by Confirm.
 */
#include "tests/game/WardrobeTest.h"

namespace {

using testing::Contains;

class HatsTest : public WardrobeTest {
 protected:
  void OpenHats() {
    OpenCharacter("Drifter");
    Tap("CharacterDetail/Hats");
    RunSeconds(0.4f);
  }

  // Exactly one child is required, so an old hat left on under a new one fails the comparison just
  // as a bare head does.
  static std::string HatOn(const SceneObject& head) {
    return head.ChildCount() == 1 ? head.Child(0).name : "not one hat";
  }
  static std::string HatInLevel() { return HatOn(*Figures()._hatParentPlayer); }
  static std::string HatOnScreen() { return HatOn(*Figures()._hatParentPreview); }
};

TEST_F(HatsTest, AHatIsTriedOnBoughtWornAndKept) {
  LaunchWith(6, 0, 20);
  OpenHats();
  Tap("HatMenu/Straw Hat");
  EXPECT_EQ(HatOnScreen(), "Straw Hat");
  EXPECT_EQ(HatInLevel(), "Cattleman");
  Tap("HatMenu/Close");
  EXPECT_EQ(HatOnScreen(), "Cattleman");

  Tap("CharacterDetail/Hats");
  Tap("Straw Hat/Buy");
  Tap("Bowler/Buy");
  EXPECT_FALSE(Sight::Shown("Straw Hat/Confirm"));
  Look("hat-confirm");
  Tap("Bowler/Confirm");
  EXPECT_EQ(SavedStars(), 0);
  EXPECT_EQ(HatInLevel(), "Bowler");
  Look("hat-bought");

  Launch();
  EXPECT_EQ(HatInLevel(), "Bowler");
  OpenHats();
  Tap("Cattleman/Wear");
  Tap("Cattleman/Confirm");
  EXPECT_EQ(HatInLevel(), "Cattleman");
  EXPECT_TRUE(Sight::Pressable("Bowler/Wear"));
  ASSERT_TRUE(hands.ScrollTo("HatMenu/Longhorn"));
  Tap("HatMenu/Longhorn");
  Look("hat-last");
}

// A refusal is booked as what the player wanted and could not pay for, never as a hat bought.
TEST_F(HatsTest, WithoutTheStarsNothingIsBoughtAndEachRefusalIsReported) {
  LaunchWith(6, 0, 19);
  OpenHats();
  Tap("Straw Hat/Buy");
  EXPECT_FALSE(Sight::Shown("Straw Hat/Confirm"));
  Tap("NoStarOffer/Close");
  // The lent star makes 20, enough to get Bowler past Buy. Taking it back leaves 19 at Confirm, so
  // this refusal comes from the second step and the one above from the first.
  GetInScene<MoneyController>().Grant(MoneyType::Star, 1);
  Tap("Bowler/Buy");
  GetInScene<MoneyController>().Grant(MoneyType::Star, -1);
  Tap("Bowler/Confirm");
  Look("hat-refused");
  EXPECT_EQ(SavedStars(), 19);
  EXPECT_EQ(HatInLevel(), "Cattleman");
  EXPECT_EQ(Preferences::GetInt("Purchase_Hat2"), 0);

  // One row for each refusal, with the full price of 20 as the amount, not the single star that
  // was short.
  const std::vector<ServiceLog::Entry> rows = ServiceLog::Entries("resource");
  ASSERT_EQ(rows.size(), 2u);
  const char* titles[] = {"Straw Hat", "Bowler"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(titles[i]);
    EXPECT_EQ(rows[i].name, titles[i]);
    EXPECT_EQ(rows[i]["flow"], "sink");
    EXPECT_EQ(rows[i]["currency"], "Star");
    EXPECT_EQ(rows[i]["amount"], "20");
    EXPECT_EQ(rows[i]["item_type"], "Other");
    EXPECT_EQ(rows[i]["reason"], "other");
  }
}

TEST_F(HatsTest, AHatAboveTheLevelStaysLockedWhenAnotherIsBought) {
  // Code 1 is Straw Hat and code 2 is Bowler. Level 6 meets the second hat's unlock level but not
  // the first's, and 50 - 7 leaves 43 stars.
  remoteSettings = R"({"S_HATSPRICELIST": {"Hats": [{"Code": 1, "Price": 5, "UnlockLevel": 7},
                                                    {"Code": 2, "Price": 7, "UnlockLevel": 6}]}})";
  LaunchWith(6, 0, 50);
  OpenHats();
  Tap("Bowler/Buy");
  Tap("Bowler/Confirm");
  Look("hat-locked");
  EXPECT_EQ(SavedStars(), 43);
  EXPECT_THAT(Sight::Texts(), Contains("Unlock Level 7"));
  EXPECT_FALSE(Sight::Shown("Straw Hat/Buy"));
}

}  // namespace
