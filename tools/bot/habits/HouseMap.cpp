// The houses tab, and the trail map of the win screen.
#include "core/economy/MoneyController.h"
#include "meta/houses/HouseKeys.h"
#include "meta/map/HouseButton.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Service.h"
#include "platform/storage/Preferences.h"
#include "tools/bot/Bot.h"
#include "tools/bot/Habits.h"
#include "tools/bot/Sight.h"

namespace {

constexpr int kLevelsBetweenTrailLooks = 4;

std::string CardPart(const HouseButton& card, std::string_view part) {
  return "HouseCards/" + card.HouseName + "/" + std::string{part};
}

// The first card that takes keys.
bool PutInKeys(Bot& bot) {
  if (GetInScene<MoneyController>().Key->Value <= 0) return false;
  for (const HouseButton* card : FindAllInScene<HouseButton>()) {
    const std::string slot = CardPart(*card, "Keys/Key*");
    if (!Sight::Shown(slot)) continue;
    bot.hands.ScrollTo(slot);
    if (!bot.Press({slot})) continue;
    bot.hands.Wait(2);  // for the keys to land
    return true;
  }
  return false;
}

// A house with hammers to spend on its repair, or a repaired one with battles left; only houses that the
// build holds.
bool EnterAHouse(Bot& bot) {
  for (const HouseButton* card : FindAllInScene<HouseButton>()) {
    const std::string& house = card->HouseName;
    if (Service<Scenes>().IndexOf(card->_sceneName) < 0 || bot.IsDoneAtThisLevel("house " + house)) continue;
    const bool repaired = Preferences::Has(HouseKeys::Repaired(house));
    const bool toRepair = !repaired && Sight::Shown(CardPart(*card, "Build/alert"));
    const bool toDefend = repaired && Preferences::GetInt(HouseKeys::Defended(house)) != 1 &&
                          Sight::Pressable(CardPart(*card, "Defend"));
    if (!toRepair && !toDefend) continue;
    const std::string button = CardPart(*card, toDefend ? "Defend" : "Build");
    bot.hands.ScrollTo(button);
    if (bot.Press({button})) return true;
  }
  return false;
}

}  // namespace

bool VisitHouses(Bot& bot) {
  if (!Sight::Pressable("Tabs/HousesTab") || Sight::Shown("HousesTab/Reach")) return false;
  if (!bot.FirstTimeInScene("houses")) return false;
  bot.Press({"Tabs/HousesTab"});
  bot.hands.Wait(0.5f);
  if (bot.Shops()) PutInKeys(bot);
  if (EnterAHouse(bot)) return true;
  bot.Press({"Tabs/BattleTab"});
  return true;
}

bool LookAtTrail(Bot& bot) {
  if (bot.Level() % kLevelsBetweenTrailLooks != 0 || !Sight::Pressable("WinScreen/SagaMapButton"))
    return false;
  if (!bot.FirstTimeInScene("trail")) return false;
  bot.Press({"WinScreen/SagaMapButton"});
  bot.hands.Wait(2.5f);  // the camera's zoom
  return bot.Press({"SagaMap/Back"});
}
