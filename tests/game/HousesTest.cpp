#include "content/houses/HouseFile.h"
#include "core/flow/MenuController.h"
#include "meta/houses/HouseController.h"
#include "meta/houses/HouseKeys.h"
#include "meta/houses/HouseObjectActivator.h"
#include "tests/game/GameTest.h"

namespace {

constexpr int kLevel = 14;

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
    Snapshot(house.code + "-broken");

    SaveRepaired(house);
    Enter(house);
    EXPECT_EQ(MarkersShown(), 0);
    EXPECT_NE(Sight::Pressable("Battles/Defend"), nullptr);
    Snapshot(house.code + "-repaired");
  }
}

}  // namespace
