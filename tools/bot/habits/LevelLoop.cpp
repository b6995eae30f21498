/*
 * Carries the bot from one level to the next: through ads, the windows before a level, the
 * winnings and the fail screen. Where a video is on offer it is tried first, and the plain buttons
 * follow if it is not watched.
 */
#include "platform/services/AdService.h"
#include "tools/bot/Bot.h"
#include "tools/bot/Habits.h"
#include "tools/bot/Sight.h"

bool SitThroughAds(Bot& bot) {
  if (!AdService::Get().AdOnCard()) return false;
  bot.hands.WaitUntil([] { return !AdService::Get().AdOnCard(); }, AdService::kAdSeconds + 1);
  return true;
}

bool AnswerPreLevelWindows(Bot& bot) {
  if (Sight::Pressable("Community/FirstPage") && bot.FirstTimeInScene("community page")) {
    return bot.Press({"Community/FirstPage"});
  }
  return bot.WatchVideo("PickLevel/Accept") || bot.Press({"Community/Later", "PickLevel/Ordinary/Play"});
}

bool ClaimWinnings(Bot& bot) {
  return bot.WatchVideo("WinScreen/Multiply") || bot.WatchVideo("HatPrize/Claim") ||
         bot.Press({"PrizePreview/Close", "HatPrize/NoThanks", "WinScreen/NoThanks", "WinScreen/Next"});
}

bool RecoverFromFail(Bot& bot) {
  if (!Sight::Pressable("FailScreen/Restart")) return false;
  // A reckless player's fails 1, 2, 3 and 4 give turns 0, 1, 2 and 0: revive, skip, plain restart,
  // revive. Other styles stay at 0.
  const int turn = bot.style == PlayStyle::Reckless ? (bot.Fails() - 1) % 3 : 0;
  if (turn == 0 && bot.WatchVideo("FailScreen/Revive")) return true;
  if (turn == 1 && bot.WatchVideo("FailScreen/Skip")) return true;
  return bot.Press({"FailScreen/Restart"});
}

bool StartBattle(Bot& bot) { return bot.Press({"Front/Battle"}); }
