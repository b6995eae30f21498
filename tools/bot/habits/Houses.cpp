#include "core/economy/MoneyController.h"
#include "meta/houses/HouseController.h"
#include "platform/scene/Find.h"
#include "tools/bot/Bot.h"
#include "tools/bot/Habits.h"
#include "tools/bot/Sight.h"

namespace {

constexpr float kFlightSeconds = 1.2f;  // a hammer's, from the counter to the sign

int Hammers() { return GetInScene<MoneyController>().Hammer->Value; }

// One sign after another, as long as the hammers last.
bool Mend(Bot& bot) {
  if (Hammers() < 1 || !Sight::Pressable("Marker-*/Tap")) return false;
  bot.Press({"Marker-*/Tap"});
  bot.hands.Wait(kFlightSeconds);
  return true;
}

bool GetHammers(Bot& bot) {
  if (!Sight::Pressable("Marker-*/Tap")) return false;
  const HouseController& house = GetInScene<HouseController>();
  if (bot.Shops() && GetInScene<MoneyController>().Star->Value >= house.StarNumber &&
      bot.Press({"Purchases/BuyHammers"})) {
    bot.hands.Wait(2 * kFlightSeconds);
    return true;
  }
  return bot.WatchVideo("Purchases/HammerVideo");
}

}  // namespace

bool TendHouse(Bot& bot) {
  if (!FindInScene<HouseController>() || !Sight::Pressable("House/Back")) return false;
  if (bot.Press({"Prize/Take"}) || Mend(bot) || GetHammers(bot)) return true;
  if (bot.Press({"Battles/Defend"}) || bot.WatchVideo("Battles/DefendNow")) return true;
  // Nothing more to do here today: a battle that is cooling down, and no video to skip the wait.
  bot.DoneAtThisLevel("house " + GetInScene<HouseController>().HouseName);
  return bot.Press({"House/Back"});
}
