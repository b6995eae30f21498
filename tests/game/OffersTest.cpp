// What comes between a won level and the next. Most of these skip the fight and press "next" by its
// operation.
#include "levelflow/offers/OfferKeys.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/start/UiWindowManager.h"
#include "loadout/weapons/WeaponManager.h"
#include "platform/services/AdService.h"
#include "tests/game/GameTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

// The tests that need a boss's offer save this level first; winning it leaves 13 in the save.
constexpr int kBossLevel = 12;

class OffersTest : public GameTest {
 protected:
  // Starts each test from an empty settings object. A test that needs certain values replaces it
  // before LaunchAt, since the launch is what takes the settings up.
  OffersTest() { remoteSettings = "{}"; }

  // Saves the level before the game starts, so that the launch opens on it. Some tests call it
  // several times, and preferences such as the offer turn carry over from one launch to the next.
  void LaunchAt(int level) {
    SaveAtLevel(level);
    Launch();
  }

  // The name of the offer that the next button brings up, or "on" when it leads to another scene.
  std::string PressNext() {
    // The Ref stops being true when the controller goes away with its scene. That is how the
    // return below tells a scene change from an offer window opened in the same scene.
    const Ref unlock = GetInScene<UnlockController>();
    unlock->UpgradeWindowCheck();
    unlock->UpgradeWindowCheck();  // a double tap
    RunSeconds(1);
    return unlock ? Sight::ScreenName() : "on";
  }

  // Looks the manager up at each call, so it can be used again after a scene change has replaced
  // the one before.
  static WeaponData& Held(WeaponType type) { return GetInScene<WeaponManager>().SelectedWeapon(type); }
};

// Plays the fight for real instead of calling PressNext, so the offer has to come up by the way a
// player reaches it.
TEST_F(OffersTest, BeatingABossOffersABetterPistolForAVideo) {
  LaunchAt(kBossLevel);
  bot.style = PlayStyle::Careless;
  ASSERT_TRUE(bot.PlayUntil([] { return Sight::Shown("GunOffer"); }));
  RunSeconds(1);
  Snapshot("offer-gun");
  EXPECT_THAT(Sight::ClippedTexts(), testing::IsEmpty());

  // Neither ending pays, so the first pistol stays in hand and the window stays open with its
  // claim: the same button is tapped for the second ending and again for the paid one.
  for (const VideoEnding ending : {VideoEnding::Failed, VideoEnding::ClosedEarly}) {
    AdService::Get().ScriptEnding(ending);
    Tap("GunOffer/Claim");
    EXPECT_EQ(Held(WeaponType::Pistol).weaponName, "Default");
  }
  AdService::Get().ScriptEnding(VideoEnding::Paid);
  Tap("GunOffer/Claim");
  EXPECT_FALSE(Sight::Pressable("GunOffer/Claim"));
  Snapshot("offer-gun-claimed");
  Tap("GunOffer/Continue");
  AwaitSceneChange();
  // Read in the scene after the change, so the claimed gun has to have outlived the window that
  // gave it.
  EXPECT_EQ(Held(WeaponType::Pistol).weaponName, "Revolver");
  EXPECT_EQ(Preferences::GetInt(OfferKeys::kFreeGunsClaimed), 1);
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kLevelNumber), kBossLevel + 1);
}

TEST_F(OffersTest, AFreeGunWeakerThanTheUpgradedOneInHandSaysWhatTheClaimDoes) {
  // His first pistol at its top: the prize is a level above it but hits no harder and holds less steady.
  for (const auto& [key, value] : {std::pair{"Default Level", 2}, {"Default LevelIndex", 1}})
    Preferences::SetInt(key, value);
  // The equal damage is expected as a plain 60, while the two values of 38 are expected to show
  // falls of 2 and 6.
  for (const auto& [key, value] :
       {std::pair{"Default Damage", 60.f}, {"Default Range", 38.f}, {"Default Stability", 38.f}})
    Preferences::SetFloat(key, value);
  LaunchAt(kBossLevel);
  ASSERT_EQ(PressNext(), "GunOffer");
  Snapshot("offer-gun-weaker");
  EXPECT_THAT(Sight::ClippedTexts(), testing::IsEmpty());
  const char* promise =
      "Claim it and it goes into your hand in place of your Default, which stays in your gun shop.";
  EXPECT_THAT(Sight::Texts(), testing::IsSupersetOf(
                                  {"Old Revolver", "Compared with your Default", "60", "↓2", "↓6", promise}));

  AdService::Get().ScriptEnding(VideoEnding::Paid);
  Tap("GunOffer/Claim");
  Snapshot("offer-gun-weaker-claimed");
  EXPECT_THAT(Sight::Texts(), Contains("It is in your hand now. Your Default waits in your gun shop."));
  EXPECT_THAT(Sight::Texts(), testing::Not(Contains(testing::HasSubstr("Claim it"))));
  EXPECT_EQ(Held(WeaponType::Pistol).weaponName, "Old Revolver");
  Tap("GunOffer/Continue");
  AwaitSceneChange();
  // The pistol that made way is still unlocked and keeps its upgrade to level 2, so claiming the
  // weaker gun costs the player nothing he had.
  EXPECT_EQ(Preferences::GetInt("Default Unlock"), 1) << "what the window promised";
  EXPECT_EQ(Preferences::GetInt("Default Level"), 2);
}

// The turn goes from pistol to rifle to money pack and round again. Nothing is claimed here:
// showing an offer is enough to pass the turn on.
TEST_F(OffersTest, BossOffersTakeTurnsUntilSixGunsHaveBeenClaimed) {
  for (const char* shown : {"Revolver", "Thomas's Riffle", "+500", "Revolver"}) {
    LaunchAt(kBossLevel);
    PressNext();
    EXPECT_THAT(Sight::Texts(), Contains(shown));
  }
  // With six guns claimed, the pistol and rifle turns give packs too. The pack sizes go on from
  // the +500 already shown, to +700 and +900, and then start again at +500.
  Preferences::SetInt(OfferKeys::kFreeGunsClaimed, 6);
  for (const char* prize : {"+700", "+900", "+500"}) {
    LaunchAt(kBossLevel);
    PressNext();
    EXPECT_THAT(Sight::Texts(), Contains(prize));
  }
  // Four turns among three kinds leave the saved turn at 4 mod 3 = 1, and the three packs that
  // follow end on the same value.
  EXPECT_EQ(Preferences::GetInt(OfferKeys::kBossOffer), 1);
}

TEST_F(OffersTest, APacksMoneyIsSavedBeforeItsIconsLand) {
  // Puts the ordinary levels' turn on the pack.
  Preferences::SetInt(OfferKeys::kOrdinaryOffer, 1);
  LaunchAt(8);
  ASSERT_EQ(PressNext(), "PackOffer");
  Snapshot("offer-pack");
  AdService::Get().ScriptEnding(VideoEnding::Paid);
  hands.Tap("PackOffer/Claim");
  // Three frames are too few for the icons to arrive, so the 500 must be written at the claim and
  // not when they land.
  RunFrames(3);
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kMoney), 500);
  Tap("PackOffer/Continue");
  AwaitSceneChange();
}

TEST_F(OffersTest, OrdinaryLevelsOfferSomethingAtTheRemoteFrequency) {
  remoteSettings = R"({"I_UPGRADE_PACK_OFFER_FIRST": 7, "I_UPGRADE_PACK_OFFER_FREQUENCY": 2})";
  Preferences::SetInt(OfferKeys::kOrdinaryOffer, 1);
  Preferences::SetInt("TutorialGun", 1);
  std::vector<std::string> met;
  for (const int level : {7, 8, 9, 10}) {
    LaunchAt(level);
    // Set after each launch, because the manager belongs to the scene that the launch has just
    // built.
    GetInScene<UiWindowManager>()._SelectableCharacter = false;  // which leaves the fourth turn empty
    met.push_back(PressNext());
  }
  // Levels 7 and 9 lie between the offers. Level 8 brings the pack, and at 10 an offer is due
  // again but its turn has nothing to show, so the player goes straight on.
  EXPECT_THAT(met, ElementsAre("on", "PackOffer", "on", "on"));
  EXPECT_EQ(Preferences::GetInt(OfferKeys::kOrdinaryOffer), 1);
}

TEST_F(OffersTest, WithNothingToShowThePlayerStillGoesOn) {
  remoteSettings = R"({"B_UPGRADE_PACK_OFFER_ENABLE": false})";
  // The first save puts the turn on the pack; the second leaves it at its start, the pistol, with
  // a level in hand that no prize can beat.
  const std::pair<const char*, int> saves[] = {{OfferKeys::kBossOffer, 2},  // the pack, which is switched off
                                               {"Default Level", 99}};      // no pistol is better
  for (const auto& [key, value] : saves) {
    // Clears what the pass before has saved, so that each case fails or holds by itself.
    Preferences::DeleteAll();
    Preferences::SetInt(key, value);
    Preferences::SetInt(OfferKeys::kChestRoomDue, 1);  // but there are no keys
    LaunchAt(kBossLevel);
    EXPECT_EQ(PressNext(), "on") << key;
  }
}

TEST_F(OffersTest, WinsAllowKeysAtTheirFrequencyAndThreeKeysOpenTheGate) {
  // Level 3 is the win just before the start level 4. Level 7 is the third ordinary win after it,
  // following 4 and 5, as the bonus level 6 does not take a key.
  remoteSettings = R"({"I_KEYS_DISTRIBUTION_START_LEVEL": 4, "I_KEYS_DISTRIBUTION_FREQUENCY": 3})";
  std::vector<int> keyAllowedAfter;
  for (int level = 2; level <= 7; ++level) {  // the sixth is a bonus level
    // Cleared before each launch, so that a 1 found afterwards was set by this win.
    Preferences::SetInt(OfferKeys::kKeyCanAppear, 0);
    Preferences::SetInt(SaveKeys::kKeys, level == 7 ? 3 : 2);
    // Still 0 at the start of each pass: the wins so far were made with two keys, which must not
    // open the gate. Only the last has three.
    EXPECT_EQ(Preferences::GetInt(OfferKeys::kChestRoomDue), 0);
    LaunchAt(level);
    GetInScene<UiWindowManager>().ChestRoomIncreaseLevelIndex();
    if (Preferences::GetInt(OfferKeys::kKeyCanAppear) == 1) keyAllowedAfter.push_back(level);
  }
  EXPECT_THAT(keyAllowedAfter, ElementsAre(3, 7));
  EXPECT_EQ(Preferences::GetInt(OfferKeys::kChestRoomDue), 1);
}

TEST_F(OffersTest, AChestsGunIsTheFirstOneLackingAndIsHeldOnlyPastItsLevel) {
  Preferences::SetInt(OfferKeys::kChestGunType, 1);
  LaunchAt(38);
  auto& unlock = GetInScene<UnlockController>();
  for (int prize = 0; prize < 5; ++prize) {
    // Taken before the unlock, because the unlock changes which gun is the first one lacking.
    const Ref<Sprite> picture = unlock.ReturnChestRoomGunImage();
    unlock.ChestRoomWeaponUnlock();
    EXPECT_EQ(Held(WeaponType::Rifle)._Sprite, picture);
  }
  // The sixth prize is unlocked, but the player is at level 38, so the fifth gun stays in his
  // hand.
  unlock.ChestRoomWeaponUnlock();  // from level 45
  EXPECT_EQ(Held(WeaponType::Rifle).weaponName, "Riffle Gold");
  EXPECT_EQ(Preferences::GetInt("Winchester 21 Unlock"), 1);
}

// Both the gun offer and the chest room are due after this win. The offer comes first, and its
// Continue must lead on to the chests and not skip them.
TEST_F(OffersTest, AfterAClaimedGunTheOpenGateLeadsIntoTheChestRoom) {
  remoteSettings = R"({"I_KEYS_DISTRIBUTION_START_LEVEL": 4})";
  Preferences::SetInt(OfferKeys::kChestRoomDue, 1);
  Preferences::SetInt(SaveKeys::kKeys, 3);
  LaunchAt(kBossLevel);
  ASSERT_EQ(PressNext(), "GunOffer");
  AdService::Get().ScriptEnding(VideoEnding::Paid);
  Tap("GunOffer/Claim");
  Tap("GunOffer/Continue");
  RunSeconds(1);
  Snapshot("offer-gun-then-chests");
  EXPECT_EQ(Sight::ScreenName(), "ChestRoom");
}

TEST_F(OffersTest, ANewCharacterIsPresentedInAWindowThatCloses) {
  LaunchAt(8);
  // Opens the window directly for one character, without playing for the unlock.
  GetInScene<UiWindowManager>().CharacterUnlockWindowOpen(3);
  RunSeconds(0.6f);
  Snapshot("character-unlock");
  EXPECT_THAT(Sight::ClippedTexts(), testing::IsEmpty());
  Tap("CharacterUnlock/Close");
  EXPECT_TRUE(Sight::Pressable("Front/Battle"));
}

}  // namespace
