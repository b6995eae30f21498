#include "battle/player/PlayerController.h"
#include "battle/roster/WaveSpawner.h"
#include "content/Catalog.h"
#include "content/figures/Figure.h"
#include "content/houses/HouseFile.h"
#include "content/ui/Portraits.h"
#include "content/wardrobe/HatRack.h"
#include "content/wardrobe/Heroes.h"
#include "core/economy/MoneyController.h"
#include "core/flow/MenuController.h"
#include "loadout/characters/CharacterManager.h"
#include "meta/houses/HouseController.h"
#include "meta/houses/HouseKeys.h"
#include "meta/houses/HouseObjectActivator.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/services/AdService.h"
#include "platform/services/ServiceLog.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "tests/game/GameTest.h"

namespace {

constexpr int kLevel = 14;
const HouseDescription& Crossing() { return ::Houses().at(0); }
const std::string& CrossingName() { return Crossing().name; }

class Houses : public GameTest {
 protected:
  // The houses tab's cards lead here; these tests go straight in.
  HouseController& Enter(const HouseDescription& house) {
    GetInScene<MenuController>().LoadSceneByName(house.name);
    EXPECT_TRUE(hands.WaitUntil([&] { return FindInScene<HouseController>() != nullptr; }, 15));
    hands.Wait(1);
    return GetInScene<HouseController>();
  }

  static void SaveRepaired(const HouseDescription& house) {
    for (const HousePart& part : house.parts) {
      Preferences::SetInt(HouseKeys::HammersSpent(house.name, part.name), part.hammers);
      Preferences::SetInt(HouseKeys::ObjectRepaired(house.name, part.name), 1);
    }
  }

  // Taps the signs in turn until the hammers run out or every object is mended.
  void MendWhileHammersLast() {
    while (Preferences::GetInt(SaveKeys::kHammers) > 0 && Sight::Pressable("Marker-*/Tap")) {
      hands.Tap("Marker-*/Tap");
      hands.Wait(1.2f);
    }
  }

  // The win screen's way on, which leads out of the house.
  void LeaveWonBattle() {
    bot.style = PlayStyle::Thrifty;
    ASSERT_TRUE(bot.PlayUntil([] { return FindInScene<HouseController>() == nullptr; }));
    ASSERT_TRUE(hands.WaitUntil([] { return FindInScene<PlayerController>() != nullptr; }, 15));
  }

  // Its first battle, with 6 s on the clock: too few for him to win.
  void DefendTheCrossingAgainstTheClock() {
    remoteSettings = R"({"S_META_BATTLE_TIMER": "house1_6_6_6_6_6"})";
    SaveAtLevel(kLevel);
    SaveRepaired(Crossing());
    Launch();
    Enter(Crossing());
    Tap("Battles/Defend");
  }

  static int MarkersShown() {
    int shown = 0;
    for (const auto* marker : FindAllInScene<HouseObjectActivator>())
      shown += marker->Object().ActiveInHierarchy();
    return shown;
  }
};

TEST_F(Houses, EveryHouseShowsEachObjectBrokenThenRepaired) {
  SaveAtLevel(kLevel);
  Launch();
  for (const HouseDescription& house : ::Houses()) {
    SCOPED_TRACE(house.name);
    HouseController& controller = Enter(house);
    EXPECT_EQ(controller.HouseObjectActivators.size(), house.parts.size());
    EXPECT_EQ(MarkersShown(), static_cast<int>(house.parts.size()));
    EXPECT_NE(Sight::Pressable("House/Tips/Purchases/BuyHammers"), nullptr);
    EXPECT_THAT(Sight::ClippedTexts(), testing::IsEmpty());
    Snapshot(house.code + "-broken");

    SaveRepaired(house);
    Enter(house);
    EXPECT_EQ(MarkersShown(), 0);
    EXPECT_NE(Sight::Pressable("Battles/Defend"), nullptr);
    EXPECT_THAT(Sight::ClippedTexts(), testing::IsEmpty());
    Snapshot(house.code + "-repaired");
  }
}

TEST_F(Houses, EachTapMendsWithOneHammerUntilTheHouseIsRepaired) {
  SaveAtLevel(kLevel);
  Preferences::SetInt(SaveKeys::kHammers, 16);  // one short of the whole house
  Preferences::SetInt(SaveKeys::kStars, 5);
  Launch();
  HouseController& house = Enter(Crossing());
  // A finger held on a sign sends one hammer after another until the object is mended.
  hands.Down(*Sight::PointOf(*Sight::Pressable("Marker-0/Tap")));
  hands.Wait(8);
  hands.Up();
  EXPECT_EQ(house.HouseObjectActivators.front()->CurrentHammerCount, Crossing().parts.front().hammers);
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kHammers), 16 - Crossing().parts.front().hammers);

  MendWhileHammersLast();
  EXPECT_EQ(house.CompletedCurrentHammer, 16);
  EXPECT_EQ(MarkersShown(), 1);
  EXPECT_THAT(ServiceLog::Names("resource"), testing::Contains("Trading Post"));
  EXPECT_FALSE(Preferences::Has(HouseKeys::Repaired(CrossingName())));

  // Without hammers a tap is refused, and nothing is spent or counted.
  Tap("Marker-*/Tap");
  EXPECT_EQ(house.CompletedCurrentHammer, 16);
  EXPECT_TRUE(GetInScene<MoneyController>().HammerNotEnough->ActiveInHierarchy());
  Snapshot("house-out-of-hammers");

  Tap("Purchases/BuyHammers");
  hands.Wait(2.5f);
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kStars), 0);
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kHammers), 3);
  MendWhileHammersLast();
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kHammers), 2);
  EXPECT_EQ(Preferences::GetInt(HouseKeys::Repaired(CrossingName())), 1);
  EXPECT_NE(Sight::Pressable("Battles/Defend"), nullptr);
  EXPECT_EQ(Sight::Pressable("Tips/Purchases/BuyHammers"), nullptr);
  Snapshot("house-repaired-now");

  Launch();
  Enter(Crossing());
  EXPECT_EQ(MarkersShown(), 0);
  EXPECT_NE(Sight::Pressable("Battles/Defend"), nullptr);
}

TEST_F(Houses, AWonBattleIsCountedAndLeadsBackToTheSavedLevel) {
  SaveAtLevel(kLevel);
  SaveRepaired(Crossing());
  Launch();
  const int levelScene = Preferences::GetInt(SaveKeys::kSceneIndex);
  Enter(Crossing());
  Tap("Battles/Defend");
  // With no offer of another level between.
  EXPECT_EQ(Sight::Shown("PickLevel"), nullptr);
  EXPECT_TRUE(GetInScene<HouseController>().WaveSpawner.front()->Object().ActiveInHierarchy());
  hands.Wait(3);
  Snapshot("house-battle");
  bot.style = PlayStyle::Thrifty;
  ASSERT_TRUE(bot.PlayUntil([&] { return bot.Wins() == 1; }));
  hands.Wait(1.5f);
  EXPECT_THAT(Sight::Texts(), testing::Contains(CrossingName())) << "on the win screen";
  Snapshot("house-won");
  LeaveWonBattle();
  EXPECT_EQ(Preferences::GetInt(HouseKeys::BattlesWon(CrossingName())), 1);
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kLevelNumber), kLevel);
  EXPECT_EQ(Service<Scenes>().ActiveIndex(), levelScene);
  EXPECT_THAT(ServiceLog::Names("design"),
              testing::IsSupersetOf({"BonusRoomEntered:" + CrossingName(),
                                     "MetaBattleStart:" + CrossingName() + "-Battle :0",
                                     "MetaBattleCompleted:" + CrossingName() + "-Battle :1"}));

  // The free battle waits for its day; a video fights the next one now.
  Enter(Crossing());
  EXPECT_EQ(Sight::Pressable("Battles/Defend"), nullptr);
  Snapshot("house-battle-cooldown");
  AdService::Get().ScriptEnding(VideoEnding::Paid);
  Tap("Battles/DefendNow");
  HouseController& house = GetInScene<HouseController>();
  EXPECT_TRUE(hands.WaitUntil([&] { return house.WaveSpawner.at(1)->Object().ActiveInHierarchy(); }, 5));
  EXPECT_FALSE(house.WaveSpawner.front()->Object().ActiveInHierarchy());
}

TEST_F(Houses, TheClockRunningOutLosesTheBattleAndTheRetryComesBackToTheHouse) {
  DefendTheCrossingAgainstTheClock();
  ASSERT_TRUE(hands.WaitUntil([] { return Sight::Pressable("FailScreen/Restart") != nullptr; }, 15));
  EXPECT_TRUE(GetInScene<PlayerController>().IsDead);
  Snapshot("house-battle-lost");
  Tap("FailScreen/Restart");
  ASSERT_TRUE(hands.WaitUntil([] { return Sight::Pressable("Battles/Defend") != nullptr; }, 15));
  EXPECT_EQ(GetInScene<HouseController>().HouseName, CrossingName());
  EXPECT_EQ(Preferences::GetInt(HouseKeys::BattlesWon(CrossingName())), 0);
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kLevelNumber), kLevel);
}

// The fail screen after the clock ran out: from its first frame the revive countdown reads its full time, and
// "Time is up!" says why beside the banner, not over it.
TEST_F(Houses, TheClockRunningOutIsToldBesideTheDefeatBannerUnderAWholeCountdown) {
  DefendTheCrossingAgainstTheClock();
  ASSERT_TRUE(hands.WaitUntil([] { return Sight::Shown("FailScreen/Countdown") != nullptr; }, 15));
  SceneObject& countdown = *Sight::Shown("FailScreen/Countdown");
  EXPECT_EQ(countdown.FindNamed("Seconds")->Get<UiText>().Text(), "10");
  for (const UiImage* image : countdown.FindAllInChildren<UiImage>()) {
    if (image->fill == Fill::Anticlockwise) {
      EXPECT_GT(image->FillAmount(), 0.99f) << "the ring";
    }
  }

  hands.Wait(0.5f);
  Snapshot("house-battle-lost-in-time");
  const std::vector<UiText*> texts = FindAllInScene<UiText>();
  const auto toast = std::ranges::find(texts, "Time is up!", &UiText::Text);
  ASSERT_NE(toast, texts.end()) << "the toast is still up";
  const Area banner = Sight::Shown("FailScreen/Title/Banner")->Get<UiRect>().WorldArea();
  EXPECT_FALSE((*toast)->Object().Parent()->Get<UiRect>().WorldArea().Overlaps(banner));
}

// A revive gives the battle its clock back, and that runs out as the first one did.
TEST_F(Houses, ARevivedBattleIsTimedAgain) {
  DefendTheCrossingAgainstTheClock();
  PlayerController& player = GetInScene<PlayerController>();
  ASSERT_TRUE(hands.WaitUntil([] { return Sight::Pressable("FailScreen/Revive") != nullptr; }, 15));
  AdService::Get().ScriptEnding(VideoEnding::Paid);
  Tap("FailScreen/Revive");
  ASSERT_FALSE(player.IsDead);
  EXPECT_NE(Sight::Shown("BattleClock"), nullptr);
  EXPECT_TRUE(hands.WaitUntil([&] { return player.IsDead; }, 10)) << "the clock ran out again";
  EXPECT_THAT(Sight::Texts(), testing::Contains("Time is up!"));
}

// The last battle sends men to every post of the house's ground, so each must be in sight of the cover; and
// the house itself stands in the cover's view, behind them.
TEST_F(Houses, EveryHouseIsInViewAndCanBeDefendedInItsLastBattle) {
  SaveAtLevel(kLevel);
  for (const HouseDescription& house : ::Houses()) {
    SCOPED_TRACE(house.name);
    SaveRepaired(house);
    Preferences::SetInt(HouseKeys::BattlesWon(house.name), 4);
    Launch();
    Enter(house);
    Tap("Battles/Defend");
    hands.Wait(4);
    Snapshot(house.code + "-battle");
    const Camera& view = *Camera::Main();
    const Vec3 door = view.WorldToScreen(house.parts.front().prop.place.position + kUp * 2.0f);
    EXPECT_GT(door.z, 0) << house.parts.front().name << " is behind the view";
    EXPECT_TRUE(door.x > 0 && door.x < view.PixelSize().x && door.y > 0 && door.y < view.PixelSize().y)
        << house.parts.front().name << " is off the screen";
    LeaveWonBattle();
    EXPECT_EQ(Preferences::GetInt(HouseKeys::BattlesWon(house.name)), 5);
    EXPECT_THAT(ServiceLog::Names("design"),
                testing::Contains("MetaBattleCompleted:" + house.name + "-Battle :5"));
    EXPECT_EQ(Preferences::GetInt(HouseKeys::Defended(house.name)), 0) << "decided before the prize screen";
  }
  EXPECT_EQ(bot.Fails(), 0);
}

// A house whose five battles are won, by the prize it gives.
constexpr int kWornHat = 4;
class HousePrize : public Houses, public testing::WithParamInterface<int> {};

TEST_P(HousePrize, IsTakenOnceAfterTheLastBattle) {
  const HouseDescription& house = ::Houses().at(GetParam());
  SaveAtLevel(kLevel);
  SaveRepaired(house);
  Preferences::SetInt(HouseKeys::BattlesWon(house.name), 5);
  Preferences::SetInt("Hat", kWornHat);
  Launch();
  Enter(house);
  EXPECT_EQ(Sight::Pressable("Battles/Defend"), nullptr);
  if (house.character) {
    // In the hat that the player has on, as on every other portrait of the heroes.
    const Look look = Service<Catalog>().Get<Heroes>().looks.at(*house.character);
    const Hat worn = Service<Catalog>().Get<HatRack>().models.at(kWornHat);
    ASSERT_NE(worn, UsualHat(look));
    EXPECT_EQ(Sight::Shown("Prize/Picture/Image")->Get<UiImage>().sprite, PortraitOf(look, worn));
  }
  Snapshot(house.code + "-prize");
  Tap("Prize/Take");
  if (house.character) {
    EXPECT_TRUE(
        GetInScene<CharacterManager>().characterDatas->characterDatas.at(*house.character)->_unlocked);
    EXPECT_EQ(Preferences::GetInt(HouseKeys::CharacterPrizeTaken(house.name, *house.character)), 1);
  } else {
    hands.Wait(3);
    EXPECT_EQ(Preferences::GetInt(SaveKeys::kStars), house.stars);
    EXPECT_EQ(Preferences::GetInt(HouseKeys::StarPrizeTaken(house.name)), 1);
  }
  EXPECT_EQ(Preferences::GetInt(HouseKeys::Defended(house.name)), 1);

  Launch();
  Enter(house);
  EXPECT_EQ(Sight::Pressable("Prize/Take"), nullptr);
  Snapshot(house.code + "-prize-taken");
  if (!house.character) {
    EXPECT_EQ(Preferences::GetInt(SaveKeys::kStars), house.stars);
  }
}

INSTANTIATE_TEST_SUITE_P(StarsAndCharacter, HousePrize, testing::Values(0, 3));

// The bot's own way through: a visit a day, the later ones for a video, until the prize is his. He has
// all but six of the hammers, and the stars that buy them.
class HouseJourney : public Houses, public testing::WithParamInterface<int> {};

TEST_P(HouseJourney, TheBotMendsAHouseDefendsItFiveTimesAndTakesItsPrize) {
  const HouseDescription& house = ::Houses().at(GetParam());
  int hammers = 0;
  for (const HousePart& part : house.parts) hammers += part.hammers;
  SaveAtLevel(kLevel);
  Preferences::SetInt(SaveKeys::kHammers, hammers - 2 * house.hammersBought);
  Preferences::SetInt(SaveKeys::kStars, 2 * house.starPrice);
  Launch();
  for (int visit = 0; visit < 6; ++visit) {
    Enter(house);
    ASSERT_TRUE(bot.PlayUntil([] { return FindInScene<HouseController>() == nullptr; })) << "visit " << visit;
    ASSERT_TRUE(hands.WaitUntil([] { return FindInScene<PlayerController>() != nullptr; }, 15));
  }
  EXPECT_EQ(Preferences::GetInt(HouseKeys::Repaired(house.name)), 1);
  EXPECT_EQ(Preferences::GetInt(HouseKeys::BattlesWon(house.name)), 5);
  EXPECT_EQ(Preferences::GetInt(house.character ? HouseKeys::CharacterPrizeTaken(house.name, *house.character)
                                                : HouseKeys::StarPrizeTaken(house.name)),
            1);
  EXPECT_EQ(Preferences::GetInt(SaveKeys::kLevelNumber), kLevel);
  EXPECT_EQ(bot.Wins(), 5);
}

INSTANTIATE_TEST_SUITE_P(StarsAndCharacter, HouseJourney, testing::Values(0, 3));

}  // namespace
