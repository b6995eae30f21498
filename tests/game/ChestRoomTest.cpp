/*
 * Plays through to the chest room in a launched game and opens chests by tapping them. Settings go
 * in as a piece of remote JSON and the keys as a saved number, both before the launch; what a
 * chest gives is then read back from the saved preferences, so a prize counts only once it is
 * stored. The tests take a reading before the step they look at and compare it with one taken
 * afterwards.
 */
#include "meta/chests/ChestRoom.h"

#include "battle/player/PlayerController.h"
#include "content/Catalog.h"
#include "content/weapons/Armory.h"
#include "levelflow/offers/OfferKeys.h"
#include "meta/chests/ChestRoomKey.h"
#include "platform/services/AdService.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/game/GameTest.h"

namespace {

class Chests : public GameTest {
 protected:
  // The settings are the inside of a JSON object without its braces, and must not be empty, since
  // a comma stands before them. The doubled braces are how fmt writes single ones.
  void LaunchWith(std::string_view settings, int keys) {
    remoteSettings = fmt::format(R"({{"I_KEYS_DISTRIBUTION_START_LEVEL": 1, {}}})", settings);
    SaveAtLevel(2);
    Preferences::SetInt(SaveKeys::kKeys, keys);
    Launch();
    bot.style = PlayStyle::Careless;
  }

  ChestRoom& EnterRoom(std::string_view settings) {
    LaunchWith(settings, 3);
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and this method must
    // return a room.
    EXPECT_TRUE(bot.PlayUntil([] { return FindInScene<ChestRoom>() != nullptr; }));
    hands.Wait(2.5f);
    return GetInScene<ChestRoom>();
  }

  void Open(int chest) {
    Tap("ChestRoom/Grid/" + std::to_string(chest));
    // Neither tap's result is checked, so a chest that brings up only one of the two windows
    // passes too.
    hands.Tap("PrizePreview/Close");
    if (Sight::Pressable("BestPrizeWindow/Close")) Snapshot("chest-prize");
    hands.Tap("BestPrizeWindow/Close");
  }
};

TEST_F(Chests, AKeyShotInALevelIsSavedAndDoesNotComeAgain) {
  Preferences::SetInt(OfferKeys::kKeyCanAppear, 1);
  LaunchWith(R"("I_KEYS_DISTRIBUTION_FREQUENCY": 9)", 0);
  ASSERT_TRUE(bot.PlayUntil([] { return FindInScene<ChestRoomKey>() != nullptr; }));
  hands.Wait(3);
  Snapshot("level-key");
  ASSERT_TRUE(bot.gunman.ShootOnce());
  // The key is saved at the shot itself, while the level is still being played; the same check
  // after the win shows that winning does not add it again.
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kKeys), 1);
  EXPECT_EQ(Preferences::GetInt(OfferKeys::kKeyCanAppear), 0);
  EXPECT_EQ(GetInScene<PlayerController>()._currentBulletNumber, 6);
  ASSERT_TRUE(bot.PlayUntil([&] { return bot.Wins() == 1; }));
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kKeys), 1);
}

TEST_F(Chests, FourVideosOpenAllNineAndEveryPrizeSurvivesLeaving) {
  ChestRoom& room =
      EnterRoom(R"("I_BEST_PRIZE_INDEX": 4, "S_BEST_PRIZE_CHANCE_NUMBERS": "-1_-1_-1_100_100")");
  // Read once the room is up, so that what the level on the way paid is not part of the
  // difference.
  const int money = Preferences::GetInt(SaveKeys::kMoney);
  const int stars = Preferences::GetInt(SaveKeys::kStars);
  Snapshot("chests-closed");
  for (int chest = 0; chest < 9; ++chest) {
    // The three keys are gone at chest 3, and those from the first paid video at chest 6. Each
    // time the last chest, number 8, is still closed, so only the lack of a key can keep it shut.
    // A failed video brings no keys; one closed early is expected to bring them like a paid one.
    if (room.keyCount == 0) {
      Tap("ChestRoom/Grid/8");
      EXPECT_EQ(room.openedChestCount, chest) << "opened without a key";
      Snapshot("chests-out-of-keys");
      AdService::Get().ScriptEnding(VideoEnding::Failed);
      Tap("ChestRoom/MoreKeys");
      EXPECT_EQ(room.keyCount, 0);
      hands.Wait(3);
      AdService::Get().ScriptEnding(chest == 3 ? VideoEnding::Paid : VideoEnding::ClosedEarly);
      Tap("ChestRoom/MoreKeys");
    }
    Open(chest);
  }
  Snapshot("chests-open");
  Tap("ChestRoom/Leave");
  AwaitSceneChange();

  // 300 + 1500 + 700 + 1500 makes 4000 in money, and the stars come to 200.
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kMoney) - money, 3 * 100 + 3 * 500 + 700 + 1500);
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kStars) - stars, 20 * 10);
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kKeys), 0);
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kLevelNumber), 3);
}

TEST_F(Chests, WithEveryGunOwnedTheBestPrizeIsMoneyAndTheGunTurnStillPasses) {
  SaveAtLevel(2);
  Launch();
  // The first launch serves to reach the catalog, whose weapon names make up the unlock keys.
  // EnterRoom launches again, now with every gun owned.
  for (const Ref<WeaponData>& gun : Service<Catalog>().Get<Armory>().weapons->weaponData)
    Preferences::SetInt(gun->weaponName + " Unlock", 1);
  Preferences::SetInt(OfferKeys::kChestGunType, 0);
  EnterRoom(R"("I_BEST_PRIZE_INDEX": 1, "S_BEST_PRIZE_CHANCE_NUMBERS": "100")");
  // The turn passes on entering, before a chest is opened, and opening one must not move it again.
  EXPECT_EQ(Preferences::GetInt(OfferKeys::kChestGunType), 1);
  EXPECT_THAT(Sight::Texts(), testing::Contains("500")) << "the money shown as the best prize";
  const int money = Preferences::GetInt(SaveKeys::kMoney);
  Open(4);
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kMoney) - money, 500);
  EXPECT_EQ(Preferences::GetInt(OfferKeys::kChestGunType), 1) << "once in a visit";
}

TEST_F(Chests, AChanceListShorterThanTheCyclesOffersNoKeysForChestsThatWouldNotOpen) {
  EnterRoom(R"("S_BEST_PRIZE_CHANCE_NUMBERS": "0_0")");
  // Two entries cover two rounds of three chests: three keys at the start and three more from the
  // button make six. After that the button must be gone, though three chests are still closed.
  for (int chest = 0; chest < 6; ++chest) {
    if (Sight::Pressable("ChestRoom/MoreKeys")) Tap("ChestRoom/MoreKeys");
    Open(chest);
  }
  EXPECT_FALSE(Sight::Pressable("ChestRoom/MoreKeys"));
  Tap("ChestRoom/Leave");
  AwaitSceneChange();
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kKeys), 0);
}

// The best prize's kind, and a text in the preference keys that only it changes.
class BestPrize : public Chests, public testing::WithParamInterface<std::pair<int, std::string>> {};

TEST_P(BestPrize, IsSavedWhenItsChestOpens) {
  const auto& [kind, keyPart] = GetParam();
  EnterRoom(fmt::format(R"("I_BEST_PRIZE_INDEX": {}, "S_BEST_PRIZE_CHANCE_NUMBERS": "100")", kind));
  // A copy of the whole store, so that a key counts as changed when it is new as well as when its
  // value differs.
  const auto before = Preferences::Store()->All();
  Open(4);
  std::vector<std::string> changed;
  for (const auto& [key, value] : Preferences::Store()->All()) {
    if (!before.contains(key) || before.at(key) != value) changed.push_back(key);
  }
  EXPECT_THAT(changed, testing::Contains(testing::HasSubstr(keyPart)));
}

// Kind 4 is played in the test that opens all nine chests. Kind 99 is expected to change the same
// key as 6.
INSTANTIATE_TEST_SUITE_P(Kinds, BestPrize,
                         testing::Values(std::pair{0, "Purchase_"}, std::pair{1, "Unlock"},
                                         std::pair{2, "Multi"}, std::pair{3, "Heal"},
                                         std::pair{5, "HammerScore"}, std::pair{6, "MoneyScore"},
                                         std::pair{99, "MoneyScore"}));

}  // namespace
