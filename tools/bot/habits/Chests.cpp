/*
 * Works through the chest room one press per call: a window or exit that shows comes first, then
 * chests while keys last, then more keys, then the refusal.
 */
#include "meta/chests/ChestRoom.h"
#include "platform/scene/Find.h"
#include "tools/bot/Bot.h"
#include "tools/bot/Habits.h"
#include "tools/bot/Sight.h"

bool OpenChests(Bot& bot) {
  const auto* room = FindInScene<ChestRoom>();
  if (!room) return false;
  if (bot.Press({"BestPrizeWindow/Close", "ChestRoom/Leave"})) return true;

  // A few tries for each cycle, in case its chests or its video give nothing.
  const std::string cycle = "chest cycle " + std::to_string(room->chestCycle);
  for (int attempt = 0; room->keyCount > 0 && attempt < 12; ++attempt) {
    // Each attempt has its own name, so a call takes the first number still unused.
    if (!bot.FirstTimeInScene(cycle + " tap " + std::to_string(attempt))) continue;
    if (!bot.Press({"ChestRoom/Grid/*"})) bot.hands.Wait(0.5f);
    return true;
  }
  if (bot.WatchesVideos() && Sight::Pressable("ChestRoom/MoreKeys") && bot.FirstTimeInScene(cycle)) {
    return bot.Press({"ChestRoom/MoreKeys"});
  }
  return bot.Press({"ChestRoom/NoThanks"});
}
