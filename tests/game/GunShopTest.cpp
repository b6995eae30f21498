/*
 * Plays the gun shop by touch: buying, equipping, upgrading for money or by video, the star offer,
 * the tutorial, and the damage that results. OpenShop writes level, money and stars into the save,
 * launches over it and opens the guns tab, so whatever else a test puts into the save or the
 * remote settings has to be there before it. The tests then tap cards by the gun's name and
 * compare the screen, the weapon data, the player's damage and the saved balances.
 */
#include "battle/enemy/EnemyController.h"
#include "battle/player/PlayerController.h"
#include "loadout/weapons/WeaponManager.h"
#include "loadout/weapons/WeaponPreview.h"
#include "platform/math/Numbers.h"
#include "platform/services/AdService.h"
#include "platform/ui/Interface.h"
#include "platform/ui/UiText.h"
#include "tests/game/FightTest.h"
#include "toolkit/health/KRV_Diffuculty.h"
#include "toolkit/health/KRV_Health.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class GunShopTest : public FightTest {
 protected:
  static constexpr int kPistolLevel = 10, kRifleLevel = 3;

  void OpenShop(int money, int stars, int level = kPistolLevel) {
    SaveAtLevel(level);
    Preferences::SetInt(SaveKeys::kMoney, money);
    Preferences::SetInt(SaveKeys::kStars, stars);
    Launch();
    Tap("GunsTab");
  }

  // A purchase takes two taps; the first only makes the card ask for confirmation.
  void Buy(const std::string& gun) {
    Tap(gun + "/Buy");
    Tap(gun + "/Confirm");
  }

  // The ending is scripted before the tap, because that tap is what starts the video.
  void UpgradeByVideo(VideoEnding ending) {
    AdService::Get().ScriptEnding(ending);
    Tap("GunsPage/Upgrade");
  }

  // The reference leads to the manager's own data, so a test can hold it and watch an upgrade
  // change it. After a Launch it has to be fetched again.
  static WeaponData& Held(WeaponType type = WeaponType::Pistol) {
    return GetInScene<WeaponManager>().SelectedWeapon(type);
  }
  static int PlayerDamage() { return GetInScene<PlayerController>()._damage; }
};

TEST_F(GunShopTest, AGunBoughtAndUpgradedIsInHisHandsAlsoAfterARelaunch) {
  // The two upgrades cost 140 and 150 and the Revolver 7 stars, so both balances have to end at
  // exactly 0.
  OpenShop(140 + 150, 7);
  Snapshot("guns-open");
  Tap("Revolver/Buy");
  EXPECT_THAT(Sight::Texts(), IsSupersetOf({"↑15", "Unlock Level: 13"}));
  Snapshot("guns-confirm");
  Tap("Revolver/Confirm");
  EXPECT_THAT(Sight::Texts(), Contains("↑10")) << "it is now compared with its own next upgrade";
  Tap("GunsPage/Upgrade");
  Tap("GunsPage/Upgrade");
  // The default pistol does 20 and the Revolver 15 more, which is 35; two upgrades of 10 make 55.
  EXPECT_EQ(PlayerDamage(), 55);
  EXPECT_THAT(Sight::ClippedTexts(), IsEmpty());

  Launch();
  EXPECT_EQ(Held().weaponName, "Revolver");
  EXPECT_EQ(Held().upgradePrice, 160);
  EXPECT_EQ(PlayerDamage(), 55);
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kMoney), 0);
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kStars), 0);

  Tap("GunsTab");
  Tap("Default/Equip");
  // Going back from 55 to 20 is a loss of 35, so the comparison counts the Revolver's upgrades
  // too.
  EXPECT_THAT(Sight::Texts(), Contains("↓35"));
  Snapshot("guns-weaker");
  Tap("Default/Confirm");
  EXPECT_EQ(PlayerDamage(), 20);
  EXPECT_TRUE(Sight::Pressable("Revolver/Equip"));
}

TEST_F(GunShopTest, TheUpgradesOfTheGunInHisHandsHitInTheNextFightAfterARelaunch) {
  remoteSettings = R"({"I_GUN_MENU_UNLOCK_LEVEL": 1})";
  OpenShop(100 + 110, 0, kStreetLevel);  // and nothing left for the bot to spend on his way to the fight
  Tap("GunsPage/Upgrade");
  Tap("GunsPage/Upgrade");

  EnterLevel(kStreetLevel);
  for (const Ref<EnemyController>& enemy : roster->_allEnemyList) {
    enemy->_health->Max = 1000;  // so that the shot shows all it takes
    enemy->_health->SetHealthAi(1000);
  }
  const EnemyController& enemy = ShootAtEnemy(Part::Body);
  const int damage = 20 + 2 * 10 + player->GetBonusDamage();
  EXPECT_THAT(Sight::Texts(), Contains(ToText(damage))) << "the number that flies off him";
  // The number on the screen is the damage before difficulty; the health he loses is that damage
  // scaled by it and made whole.
  EXPECT_EQ(1000 - enemy._health->HealthAi(), ToInt(enemy._health->Diffuculty->DifficultyResult() * damage));
}

TEST_F(GunShopTest, FourUpgradesMakeALevelAndTheLastLevelEndsThem) {
  OpenShop(5000, 0);
  for (int i = 0; i < 4; ++i) {
    EXPECT_THAT(Sight::Texts(), IsSupersetOf({"↑10", "↑2"})) << "what the next upgrade adds";
    Tap("GunsPage/Upgrade");
  }
  EXPECT_EQ(Held().Level, 2);
  EXPECT_EQ(Held().LevelIndex, 1);
  EXPECT_EQ(Sight::Shown("Default/Number")->Get<UiText>().Text(), "2");
  EXPECT_FALSE(Sight::Shown("GunsPage/Upgrade"));
  EXPECT_TRUE(Sight::Shown("GunsPage/Maxed"));
  EXPECT_THAT(Sight::Texts(), Not(Contains(HasSubstr("↑")))) << "there is no upgrade left to promise";
  // Four upgrades of 10 and 2 have taken the first figure from 20 to 60 and the second from 30 to
  // 38.
  EXPECT_THAT(Sight::Texts(), IsSupersetOf({"60", "38"}));
  Tap("CloserLook");
  Snapshot("guns-closer");
}

TEST_F(GunShopTest, AFingerDraggedAcrossTheGunTurnsIt) {
  OpenShop(0, 0);
  const SceneObject& turntable = *GetInScene<WeaponPreview>().PistolSpawnPoint->Parent();
  const auto yaw = [&] { return turntable.LocalEuler().y; };
  const std::optional<Vec2> gun = Sight::PointOf(*Sight::Pressable("GunsPage/Turner"));
  ASSERT_TRUE(gun);

  // Left alone, it turns slowly by itself.
  float before = yaw();
  hands.Wait(0.5f);
  // The turn without a finger is measured over the same half second, so that it can be taken off
  // the dragged turn below; otherwise the idle turning could pass for an answer to the finger.
  const float unaided = DeltaAngle(before, yaw());
  EXPECT_GT(unaided, 5);

  before = yaw();
  hands.Down(*gun);
  hands.DragBy({-150, 0});
  hands.Wait(0.5f);
  hands.Up();
  EXPECT_GT(DeltaAngle(before, yaw()) - unaided, 20) << "its near side follows the finger to the left";
}

TEST_F(GunShopTest, UpgradingAGunThatIsNotInHisHandsLeavesHisDamageAlone) {
  OpenShop(100, 0);
  Tap("GunsPage/Rifles");
  Tap("GunsPage/Upgrade");
  Snapshot("guns-rifles");
  // The rifle goes from 30 to 40, but he carries the pistol at this level, so his own damage stays
  // at 20.
  EXPECT_EQ(Held(WeaponType::Rifle).Damage, 40);
  EXPECT_EQ(PlayerDamage(), 20);
}

TEST_F(GunShopTest, VideosGrantOneTwoAndThreeUpgradesInTurn) {
  OpenShop(0, 0);
  Tap("GunsPage/Rifles");
  const WeaponData& rifle = Held(WeaponType::Rifle);
  // The rifle starts at 30 and an upgrade adds 10. The first video grants one (40), the failed one
  // none, the one closed early still grants the two that were due (60), the next grants three
  // (90), and then the turn comes back to one (100). A failure does not use up a turn.
  const std::pair<VideoEnding, float> steps[] = {{VideoEnding::Paid, 40},
                                                 {VideoEnding::Failed, 40},
                                                 {VideoEnding::ClosedEarly, 60},
                                                 {VideoEnding::Paid, 90},
                                                 {VideoEnding::Paid, 100}};
  for (const auto& [ending, damage] : steps) {
    UpgradeByVideo(ending);
    EXPECT_EQ(rifle.Damage, damage);
  }
  EXPECT_THAT(Sight::Texts(), Contains("X2"));
  Snapshot("guns-broke");
  // The number of upgrades that the next video grants is drawn on the button, not past its edge.
  SceneObject& button = *Sight::Shown("GunsPage/Upgrade");
  for (const char* part : {"Times", "video", "Price"}) {
    EXPECT_TRUE(button.Get<UiRect>().WorldArea().Contains(button.FindNamed(part)->Get<UiRect>().WorldArea()))
        << part;
  }
  EXPECT_THAT(Sight::ClippedTexts(), IsEmpty());
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kMoney), 0);
}

TEST_F(GunShopTest, ShortOfStarsHeIsOfferedSomeAndNothingIsBought) {
  // The Revolver costs 7 stars, so 6 leave him one short.
  OpenShop(0, 6);
  Tap("Revolver/Buy");
  EXPECT_EQ(Held().weaponName, "Default");
  Snapshot("no-stars");
  AdService::Get().ScriptEnding(VideoEnding::Paid);
  // This goes to the hands directly, because the fixture's Tap would wait another half second, and
  // the window is to be closed while the stars are in flight.
  hands.Tap("NoStarOffer/Claim");
  RunFrames(3);
  Tap("NoStarOffer/Close");  // while the stars still fly
  Buy("Revolver");
  // Closing early must not lose any stars: 6 saved and 15 from the video, less 7 for the gun,
  // leave 14.
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kStars), 6 + 15 - 7);
}

TEST_F(GunShopTest, OneCardAtATimeAsksToConfirmAndTheExactPriceBuys) {
  // 50 stars pay for the Old Revolver and 7 for the Revolver, which leaves 0 at the end.
  OpenShop(0, 50 + 7);
  Tap("Revolver/Buy");
  Tap("Old Revolver/Buy");
  // Asking on a second card withdraws the question on the first. The same holds below between a
  // card to equip and a card to buy.
  EXPECT_FALSE(Sight::Shown("Revolver/Confirm"));
  Tap("Old Revolver/Confirm");
  EXPECT_EQ(Held().weaponName, "Old Revolver");
  EXPECT_TRUE(Sight::Pressable("Default/Equip")) << "the gun it replaced can be taken up again";

  Tap("Default/Equip");
  Tap("Revolver/Buy");
  EXPECT_FALSE(Sight::Shown("Default/Confirm"));
  Tap("Revolver/Confirm");
  EXPECT_EQ(Held().weaponName, "Revolver");
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kStars), 0);
}

TEST_F(GunShopTest, AnOwnedGunCanBeEquippedAfterTheScenesHaveGoneRound) {
  Preferences::SetInt("Revolver EPIC Unlock", 1);  // from level 37
  OpenShop(0, 0, 38);
  ASSERT_TRUE(hands.ScrollTo("GunsPage/Revolver EPIC"));
  Tap("Revolver EPIC/Equip");
  Tap("Revolver EPIC/Confirm");
  Snapshot("guns-late");
  EXPECT_EQ(Held().weaponName, "Revolver EPIC");
}

TEST_F(GunShopTest, AGunWonAheadOfItsLevelIsShownOwnedAndNotLocked) {
  // As a free gun or a chest's prize may leave them at level 20.
  for (const char* gun : {"Revolver EPIC", "Classic"}) Preferences::SetInt(std::string{gun} + " Unlock", 1);
  // The choice is kept twice, as a name under SelectedPistolIndex and as a flag for each gun, so
  // the default gun's flag is cleared along with it.
  Preferences::SetString("SelectedPistolIndex", "Revolver EPIC");
  Preferences::SetInt("Revolver EPIC Selected", 1);
  Preferences::SetInt("Default Selected", 0);
  OpenShop(0, 0, 20);
  const std::pair<std::string, std::string> cards[] = {{"Revolver EPIC", "Equipped"}, {"Classic", "Owned"}};
  for (const auto& [gun, word] : cards) {
    ASSERT_TRUE(hands.ScrollTo("GunsPage/" + gun));
    Snapshot("guns-won-early");
    EXPECT_FALSE(Sight::Shown(gun + "/UnlockLevel")) << gun;
    const SceneObject* shown = Sight::Shown(gun + "/Word");
    ASSERT_TRUE(shown) << gun;
    EXPECT_EQ(shown->Get<UiText>().Text(), word);
    EXPECT_FALSE(Sight::Shown(gun + "/Equip")) << "it cannot be taken up before its level";
    Tap("GunsPage/" + gun);
    EXPECT_THAT(Sight::Texts(), Contains(gun)) << "its card shows it";
  }
  EXPECT_THAT(Sight::Texts(), Not(Contains(HasSubstr("Unlock Level: 37"))));
}

TEST_F(GunShopTest, TheUpgradeButtonCanLiveOnTheHomeScreen) {
  remoteSettings = R"({"B_MAIN_SCREEN_UPGRADE_ENABLE": true, "I_GUN_MENU_UNLOCK_LEVEL": 1})";
  SaveAtLevel(kRifleLevel);
  Preferences::SetInt(SaveKeys::kMoney, 1000);
  Launch();
  Tap("Front/Upgrade");
  Snapshot("home-upgrade");
  Tap("GunsTab");
  Tap("GunsPage/Pistols");
  Tap("GunsPage/Upgrade");
  Tap("BattleTab");
  Tap("Front/Upgrade");
  // The button on the home screen upgrades the gun he carries, here the rifle: two taps take it
  // from 30 to 50. The tap in the shop, with the pistols on show, takes the pistol from 20 to 30.
  EXPECT_EQ(PlayerDamage(), 50);
  EXPECT_EQ(Held().Damage, 30);
}

TEST_F(GunShopTest, TheTutorialBuysTheSecondPistolOnceAndLeadsBackToTheBattle) {
  for (const bool league : {false, true}) {
    // Without this the second pass would begin with the Revolver already bought in the first.
    Preferences::DeleteAll();
    // Doubled braces are how fmt writes a literal brace, and a bool is formatted as true or false,
    // which JSON accepts.
    remoteSettings = fmt::format(R"({{"B_LEAGUE_ENABLE": {}}})", league);
    SaveAtLevel(7);
    Preferences::SetInt(SaveKeys::kStars, 10);
    Launch();
    EXPECT_FALSE(Sight::Pressable("Front/Battle"));
    for (const char* target : {"GunsTab/tab-guns", "Revolver/Buy", "BattleTab/tab-battle"}) {
      // Only the first letter of the target goes into the name: G, R and B tell the steps apart,
      // and the slash in the path stays out of it.
      Snapshot(fmt::format("tutorial-{}-{}", league, target[0]));
      EXPECT_LT(glm::distance(Sight::Shown("TabTutorial")->Position(), Sight::Shown(target)->Position()), 30)
          << target;
      Tap("TabTutorial");
    }
    EXPECT_EQ(Held().weaponName, "Revolver");
    EXPECT_TRUE(Sight::Pressable("Front/Battle"));

    Launch();
    EXPECT_FALSE(Sight::Shown("TabTutorial"));
    // Of 10 stars 3 are left after the relaunch, so the gun was paid for once.
    EXPECT_EQ(Preferences::GetInt(SaveKeys::kStars), 3);
  }
}

TEST_F(GunShopTest, DuringTheTutorialOnlyWhatTheHandPointsAtAnswers) {
  SaveAtLevel(7);
  Preferences::SetInt(SaveKeys::kStars, 10);
  Launch();
  const auto tutorialOn = [](std::string_view target) {
    const SceneObject *tutorial = Sight::Shown("TabTutorial"), *shown = Sight::Shown(target);
    return tutorial && shown && glm::distance(tutorial->Position(), shown->Position()) < 30;
  };
  // Each step, with a control of the screen beneath that a player might tap instead.
  const std::pair<const char*, const char*> steps[] = {{"GunsTab/tab-guns", "Front/Battle"},
                                                       {"Revolver/Buy", "GunsPage/Rifles"},
                                                       {"BattleTab/tab-battle", "GunsPage/Rifles"}};
  for (const auto& [target, stray] : steps) {
    ASSERT_TRUE(tutorialOn(target)) << target;
    // Noted before the stray tap, so that a change of page in either direction shows up
    // afterwards.
    const bool gunsShown = Sight::Shown("GunsPage") != nullptr;
    const SceneObject* beside = Sight::Shown(stray);
    ASSERT_TRUE(beside) << stray;
    // The tap goes to a bare point on the screen, since Tap by path would wait for a control that
    // the tutorial is meant to keep from being pressed.
    hands.TapAt(Service<Interface>().ScreenPointOf(*beside));
    hands.Wait(0.5f);
    EXPECT_TRUE(tutorialOn(target)) << "a tap on " << stray << " moved the hand on";
    EXPECT_EQ(Sight::Shown("GunsPage") != nullptr, gunsShown) << stray;
    EXPECT_TRUE(Sight::Shown("PistolRack") || !gunsShown) << stray << " turned the rack";
    // He has 10 stars until the Revolver is in his hands and 3 from then on, so a stray tap may
    // neither buy it nor charge for it again.
    EXPECT_EQ(Preferences::GetInt(SaveKeys::kStars), Held().weaponName == "Revolver" ? 3 : 10);
    Tap("TabTutorial");
  }
  EXPECT_EQ(Held().weaponName, "Revolver");
  EXPECT_FALSE(Sight::Shown("TabTutorial"));
}

}  // namespace
