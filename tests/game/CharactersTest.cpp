/*
 * Drives the character screens as a player would and checks that what they show, what is saved and
 * what the player in the scene wears and can bear all agree. Most tests write the save first,
 * launch with a level, an amount of money and an amount of stars, then tap through the pages.
 * Saved values outlive a launch within a test, so launching again proves that a change was stored.
 * Purchases and videos take time to settle, which is why the checks wait before they read the
 * result.
 */
#include "content/ui/Theme.h"
#include "content/wardrobe/Heroes.h"
#include "levelflow/start/UiWindowManager.h"
#include "loadout/characters/CharacterSettings.h"
#include "platform/render/MeshRenderer.h"
#include "platform/text/Json.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiText.h"
#include "tests/game/WardrobeTest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

// Positions in the table of heroes, used for Character() and for the bodies in _cowboyPlayer
// alike. The Drifter is 0.
constexpr int kCowgirl = 1, kSheriff = 2, kMarshal = 3;

class CharactersTest : public WardrobeTest {
 protected:
  static bool PlayerWearsBody(int index) { return Figures()._cowboyPlayer.at(index)->Object().ActiveSelf(); }
  static Area AreaOf(const SceneObject& element) { return element.Get<UiRect>().WorldArea(); }

  // Leaves the bot on the Good style, so that a later PlayUntil in the same test can win. A failed
  // ASSERT returns from this helper alone, and the calling test goes on.
  void DieInBattle() {
    bot.style = PlayStyle::Reckless;
    ASSERT_TRUE(bot.PlayUntil([] { return Player().IsDead; }));
    bot.style = PlayStyle::Good;
    RunSeconds(2);
  }
};

TEST_F(CharactersTest, FourUpgradesMakeALevelThatReachesThePlayerAndTheNextLaunch) {
  LaunchWith(6, 300, 0);
  Tap("CharactersTab");
  Look("character-list");
  OpenCharacter("Drifter");
  Look("character-rich");
  for (int upgrade = 0; upgrade < 4; ++upgrade) {
    Tap("CharacterDetail/Upgrade");
    RunSeconds(0.3f);
  }
  Look("character-level-up");
  // Four upgrades add 10 health each, 75 to 115, and 125 is what the next one would give.
  EXPECT_THAT(Sight::Texts(), IsSupersetOf({"115", "125", "2.45", "2.5", "90"}));

  Launch();
  // The price rises by 10 with each upgrade: 50 + 60 + 70 + 80 = 260, which leaves 40 of the 300.
  EXPECT_EQ(SavedMoney(), 300 - 50 - 60 - 70 - 80);
  EXPECT_EQ(Characters().Character(0)._level, 2);
  EXPECT_EQ(Characters().Character(0)._levelIndex, 1);
  EXPECT_EQ(Player()._health->HealthAi(), 115);
  EXPECT_FLOAT_EQ(Player()._reloadSpeed, 2.9f);
}

TEST_F(CharactersTest, VideosGrantOneTwoAndThreeUpgradesAndMoneyResetsTheCycle) {
  LaunchWith(6, 0, 0);
  OpenCharacter("Drifter");
  const CharacterData& hero = Characters().Character(0);
  // The health that must stand after each video. A failed one leaves 75; the next three add one,
  // two and three upgrades of 10, giving 85, 105 and 135, and then the cycle starts over with a
  // single one, 145. A video closed early still pays here.
  const std::pair<VideoEnding, int> kSteps[] = {{VideoEnding::Failed, 75},
                                                {VideoEnding::Paid, 85},
                                                {VideoEnding::ClosedEarly, 105},
                                                {VideoEnding::Paid, 135},
                                                {VideoEnding::Paid, 145}};
  for (const auto& [ending, health] : kSteps) {
    TapForVideo("CharacterDetail/Upgrade", ending);
    EXPECT_EQ(hero._health, health);
  }
  Look("character-broke");
  // The last video gave one upgrade, so the next offer is for two.
  EXPECT_THAT(Sight::Texts(), Contains("X2"));
  const SceneObject& video = *Sight::Shown("CharacterDetail/Upgrade/Video");
  EXPECT_TRUE(AreaOf(video).Contains(AreaOf(*Sight::Shown("Video/Multiplier"))))
      << "X2 lies on the video's tab";

  // The save still holds the advanced multiplier from the videos. Opening the page with money
  // enough for an upgrade must bring it back to 0.
  LaunchWith(6, 1000, 0);
  OpenCharacter("Drifter");
  EXPECT_EQ(Preferences::GetInt("CharacterUpgradeMultiplierForRW"), 0);
}

TEST_F(CharactersTest, APurchaseChargesOnceWhenItsStarsLandAndDressesThePlayer) {
  LaunchWith(6, 0, 80);
  const MeshPtr firstSleeves = Player()._armMesh->mesh;
  OpenCharacter("Cowgirl");
  Look("character-for-sale");
  // Two taps in a row, with stars enough for two purchases at 40. A double charge would leave 0,
  // so the 40 checked below proves that one was taken. Until the stars have flown, all 80 are
  // still there.
  ASSERT_TRUE(hands.Tap("CharacterDetail/Buy"));
  ASSERT_TRUE(hands.Tap("CharacterDetail/Buy"));
  EXPECT_EQ(SavedStars(), 80);
  RunSeconds(4);
  EXPECT_EQ(SavedStars(), 40);
  EXPECT_TRUE(PlayerWearsBody(kCowgirl));
  EXPECT_NE(Player()._armMesh->mesh, firstSleeves);
  // Her reload factor of 2 divides the common time of 2.9, giving 1.45.
  EXPECT_FLOAT_EQ(Player()._reloadSpeed, 2.9f / 2);
  Tap("BattleTab");
  Look("character-at-home");

  // After a new launch she must still be worn, and going back to the Drifter must bring back the
  // very same sleeve mesh as at the start.
  Launch();
  EXPECT_TRUE(PlayerWearsBody(kCowgirl));
  OpenCharacter("Drifter");
  Look("character-owned");
  Tap("CharacterDetail/Select");
  EXPECT_TRUE(PlayerWearsBody(0));
  EXPECT_FALSE(PlayerWearsBody(kCowgirl));
  EXPECT_EQ(Player()._armMesh->mesh, firstSleeves);
}

TEST_F(CharactersTest, LeavingWhileTheStarsFlyStillBuysAndUpgradesKeepTheBonusHealth) {
  LaunchWith(14, 70, 80);
  OpenCharacter("Sheriff");
  ASSERT_TRUE(hands.Tap("CharacterDetail/Buy"));
  // Goes back before the stars have landed. The hero is already selected at this point, while the
  // charge of all 80 stars is checked after the wait.
  ASSERT_TRUE(hands.Tap("CharacterDetail/Back"));
  EXPECT_EQ(Characters().GetSelectedCharacterIndex(), kSheriff);
  RunSeconds(4);
  EXPECT_EQ(SavedStars(), 0);

  OpenCharacter("Sheriff");
  Tap("CharacterDetail/Upgrade");
  // The 50 is a bonus on top of his upgraded health of 165. It has to be in the maximum and in the
  // current health alike.
  EXPECT_EQ(Player()._health->Max, 165 + 50);
  EXPECT_EQ(Player()._health->HealthAi(), 165 + 50);
}

TEST_F(CharactersTest, EachCharacterOffersOnlyWhatCanBeDoneWithHim) {
  // With 39 stars the Cowgirl, who costs 40, is one star out of reach, and at level 12 the Sheriff
  // is still locked.
  LaunchWith(12, 0, 39);
  OpenCharacter("Drifter");
  EXPECT_FALSE(Sight::Shown("Arrows/Previous"));
  // Row by row in the order of the arrows. The comparison is exact, so a hero must show the listed
  // part and none of the other four.
  const std::vector<std::vector<std::string>> expected{{"Upgrade"},    {"Buy"},         {"UnlockLevel"},
                                                       {"HousePrize"}, {"UnlockLevel"}, {"UnlockLevel"},
                                                       {"HousePrize"}};
  for (size_t index = 0; index < expected.size(); ++index) {
    // The Drifter's page is already open, so the first round does not move on.
    if (index > 0) Tap("Arrows/Next");
    Look("character-" + std::to_string(index));
    std::vector<std::string> shown;
    for (const std::string part : {"Upgrade", "Select", "Buy", "UnlockLevel", "HousePrize"}) {
      if (Sight::Shown("CharacterDetail/" + part)) shown.push_back(part);
    }
    EXPECT_EQ(shown, expected[index]) << index;
    // The preview's default body must be hidden for the Marshal and visible for the other heroes.
    EXPECT_EQ(Figures()._BodyManDefaultPreview->Object().ActiveSelf(), index != kMarshal);
    Tap("CharacterDetail/Info");
    Look("character-info-" + std::to_string(index));
    Tap("InfoWindow/Close");
  }
  EXPECT_FALSE(Sight::Shown("Arrows/Next"));

  Tap("CharacterDetail/Back");
  OpenCharacter("Cowgirl");
  Tap("CharacterDetail/Buy");
  // As long as a real purchase is given to finish, so a late charge would be seen.
  RunSeconds(4);
  Look("character-refused");
  EXPECT_FALSE(Characters().Character(kCowgirl)._unlocked);
  EXPECT_EQ(SavedStars(), 39);
}

TEST_F(CharactersTest, EachHeroOnTheListSaysWhatItTakesToGetHimAndAnOwnedOneHisLevel) {
  // A hero's line under his name, as the list shows it.
  const auto lineOf = [](const std::string& hero) {
    // Both labels are collected, so a hero who shows his level and his unlock line at once gives
    // two entries and fails the match against a single line.
    std::vector<std::string> shown;
    for (const char* part : {"Level", "Unlock"}) {
      if (const SceneObject* text = Sight::Shown("CharacterList/" + hero + "/" + part))
        shown.push_back(text->Get<UiText>().Text());
    }
    return shown;
  };
  // Exactly the price of the Cowgirl, so that she can be hired further down.
  LaunchWith(12, 0, 40);
  Tap("CharactersTab");
  Look("character-list-locked");
  const std::pair<std::string, std::string> heroes[] = {{"Drifter", "LVL 1"},
                                                        {"Cowgirl", "Hire for 40 \u2605"},
                                                        {"Sheriff", "Unlock Level 12"},
                                                        {"Marshal", "Won in house battles"},
                                                        {"Huntress", "Unlock Level 20"},
                                                        {"Gambler", "Unlock Level 30"},
                                                        {"Vaquero", "Won in house battles"}};
  for (const auto& [hero, line] : heroes) EXPECT_THAT(lineOf(hero), testing::ElementsAre(line)) << hero;
  EXPECT_EQ(Sight::Shown("CharacterList/Cowgirl/Pip"), nullptr) << "a hero not owned has no upgrades to show";

  OpenCharacter("Cowgirl");
  Tap("CharacterDetail/Buy");
  RunSeconds(4);
  Tap("CharacterDetail/Back");
  // A newly hired Cowgirl starts at level 2, not 1.
  EXPECT_THAT(lineOf("Cowgirl"), testing::ElementsAre("LVL 2"));
  EXPECT_NE(Sight::Shown("CharacterList/Cowgirl/Pip"), nullptr);
}

TEST_F(CharactersTest, BadgesFollowTheCharacterAndOpenTheirSkill) {
  LaunchWith(6, 0, 0);
  OpenCharacter("Drifter");
  Tap("Skills/DeadEyeSkill");
  Look("skill-dead-eye");
  // The value's object is there, but its part must be switched off: this skill has no number to
  // show, unlike the reload skill below with its "x2".
  EXPECT_FALSE(Sight::Shown("SkillWindow/Value")->Find<UiPart>()->Enabled());
  Tap("SkillWindow/Close");
  Tap("CharacterDetail/Info");
  EXPECT_TRUE(Sight::Shown("InfoWindow/DeadEyeSkill"));
  EXPECT_FALSE(Sight::Shown("InfoWindow/ReloadSkill")) << "he reloads at the common speed";
  Tap("InfoWindow/Close");
  Tap("Arrows/Next");
  EXPECT_FALSE(Sight::Shown("Skills/DeadEyeSkill"));
  Tap("Skills/ReloadSkill");
  Look("skill-reload");
  EXPECT_THAT(Sight::Texts(), IsSupersetOf({"x2", "Josie Calloway"}));
}

// The names are the longest of the table, so that the test follows it.
TEST_F(CharactersTest, TheGunsInHandAreNamedWholeAndAtAReadableSize) {
  const Json table = Json::Load("tables/weapons.json");
  // Length is counted in bytes, and the first of equally long names wins. It is called again
  // further down and must give the same names as those put into the save.
  const auto longest = [&table](const char* kind) {
    std::string name;
    for (const Json& gun : table[kind].Items()) {
      if (gun["name"].Text().size() > name.size()) name = gun["name"].Text();
    }
    return name;
  };
  SaveAtLevel(6);
  for (const auto& [key, name] : {std::pair{"SelectedPistolIndex", longest("pistols")},
                                  std::pair{"SelectedSniperIndex", longest("rifles")}}) {
    // The guns are chosen through the save, so all of this has to be written before Launch. Each
    // is marked as unlocked and selected, and the starters are deselected so that two guns of a
    // kind are not selected at once.
    Preferences::SetString(key, name);
    Preferences::SetInt(name + " Unlock", 1);
    Preferences::SetInt(name + " Selected", 1);
  }
  for (const char* starter : {"Default", "Riffle Default"})
    Preferences::SetInt(std::string{starter} + " Selected", 0);
  Launch();
  OpenCharacter("Drifter");
  Look("character-long-gun-names");

  const auto& page = GetInScene<CharacterSettings>();
  for (const auto& [label, name] :
       {std::pair{page.PistolName, longest("pistols")}, std::pair{page.RifleName, longest("rifles")}}) {
    // The full text must be in the label, and the size it is really drawn at must not fall below
    // the theme's small text, so a long name may shrink just that far.
    EXPECT_EQ(label->Text(), name);
    EXPECT_GE(label->ShownSize(), theme::kSmallText) << name;
  }
}

TEST_F(CharactersTest, ASecondFailOffersAnUpgradeUnderTheFailBannerAndAWinAfterItStillGoesOn) {
  // Makes the coming defeat at level 14 count as the second one there. The health of 1 gets the
  // hero killed quickly.
  Preferences::SetInt("FailCheck", 14);
  Preferences::SetInt("DrifterHealth", 1);
  remoteSettings = "{}";
  LaunchWith(14, 50, 0);
  DieInBattle();
  Look("character-on-fail");
  // The offer reads as part of the fail screen: its banner on top, the whole view beneath it.
  const SceneObject* banner = Sight::Shown("FailScreen/Title/Banner");
  ASSERT_TRUE(banner) << "the fail screen's banner is hidden";
  EXPECT_THAT(Sight::Texts(), Contains("DEFEATED"));
  const Area title = AreaOf(*banner);
  // World y grows upwards: the counters' bar lies above the banner, and each part of the offer
  // must end below the banner's lower edge.
  EXPECT_GT(AreaOf(*Sight::Shown("CountersRoot/Bar")).min.y, title.max.y);
  for (const std::string part : {"Banner", "Info", "Level", "Hats", "Stats", "Upgrade", "Continue"}) {
    const SceneObject* shown = Sight::Shown("FailScreen/CharacterDetail/" + part);
    ASSERT_TRUE(shown) << part;
    EXPECT_LT(AreaOf(*shown).max.y, title.min.y) << part;
    EXPECT_TRUE(Area::Around({}, Canvas::kSize).Contains(AreaOf(*shown))) << part;
  }
  // While the offer is open, the revive button beneath it must not react. It is used after
  // Continue has closed the offer.
  EXPECT_FALSE(Sight::Pressable("FailScreen/Revive"));
  const int healthBefore = Characters().Character(0)._health;
  TapForVideo("CharacterDetail/Upgrade", VideoEnding::Paid);
  Tap("CharacterDetail/Continue");
  TapForVideo("FailScreen/Revive", VideoEnding::Paid);
  // The revived hero stands up with full health, including the 10 from the upgrade he was just
  // given.
  EXPECT_EQ(Player()._health->HealthAi(), healthBefore + 10);
  // Health enough for the bot to win the rest of the level, which the second half of the test
  // needs.
  Player()._health->Max = 5000;
  Player()._health->SetHealthAi(5000);

  ASSERT_TRUE(bot.PlayUntil([] { return Sight::Shown("WinUpgrade/CharacterDetail"); }));
  Look("character-on-win");
  EXPECT_TRUE(GetInScene<UiWindowManager>().UIScoreGroup->ActiveInHierarchy());
  Tap("CharacterDetail/Continue");
  AwaitSceneChange();
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kLevelNumber), 15);
}

TEST_F(CharactersTest, AStoredLifeLevelRaisesTheFirstCharacterButNeverLowersHim) {
  // The order matters. The first round raises him to level 5, and the second starts from that save
  // with a stored 0, which must leave him there. The old key has to be gone after either launch.
  for (const int life : {4, 0}) {
    Preferences::SetInt("Life", life);
    LaunchWith(6, 0, 0);
    EXPECT_EQ(Characters().Character(0)._level, 5);
    EXPECT_EQ(Player()._health->HealthAi(), 275);
    EXPECT_FALSE(Preferences::Has("Life"));
  }
}

// Each damaged value must be replaced by a usable one: health -5 becomes 75, price -100 becomes
// 50, and hat 99 still puts exactly one hat on his head.
TEST_F(CharactersTest, ADamagedSaveStillGivesALivingCharacterInAHat) {
  Preferences::SetInt("DrifterSelected", 2);
  Preferences::SetInt("DrifterHealth", -5);
  Preferences::SetInt("DrifterPrice", -100);
  Preferences::SetInt("Hat", 99);
  Preferences::SetInt("AimSpeed", -3);
  LaunchWith(6, 0, 0);
  EXPECT_TRUE(PlayerWearsBody(0));
  EXPECT_EQ(Player()._health->HealthAi(), 75);
  EXPECT_EQ(Characters().Character(0)._UpdatePrice, 50);
  EXPECT_EQ(Figures()._hatParentPlayer->ChildCount(), 1);
}

TEST_F(CharactersTest, ATableThatWouldDivideByZeroIsRefused) {
  const Json table = Json::Parse(R"({"upgrade": {"health": 1, "aim": 1, "reload": 1}, "characters": [
      {"look": "Drifter", "name": "A", "surname": "B", "level": 1, "health": 9, "rating": 2, "upgradePrice": 5,
       "reloadFactor": 0}]})",
                                 "heroes.json");
  // The constructor runs inside a lambda because the matcher needs something to call. The message
  // must name the file given to Parse, the position in the list and the field, so that a mistake
  // in the table can be found.
  EXPECT_THAT([&] { Heroes{table}; },
              testing::ThrowsMessage<DataError>(HasSubstr("heroes.json: characters[0].reloadFactor")));
}

}  // namespace
