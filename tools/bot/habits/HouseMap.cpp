// The houses tab, and the trail map of the win screen.
#include "core/economy/MoneyController.h"
#include "meta/map/HouseButton.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Service.h"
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

// A house with hammers to spend on it, or a repaired one with battles left. Only houses that the build holds.
bool EnterAHouse(Bot& bot) {
  for (const HouseButton* card : FindAllInScene<HouseButton>()) {
    if (Service<Scenes>().IndexOf(card->_sceneName) < 0) continue;
    const bool toRepair = Sight::Shown(CardPart(*card, "Build/alert"));
    const bool toDefend =
        Sight::Pressable(CardPart(*card, "Defend")) && !Sight::Shown(CardPart(*card, "crown"));
    if (!toRepair && !toDefend) continue;
    const std::string button = CardPart(*card, toRepair ? "Build" : "Defend");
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
