#include "tools/bot/Bot.h"
#include "tools/bot/Habits.h"

namespace {

constexpr float kExposedSeconds = 12;
constexpr int kMostExposures = 4;

// Where nobody shoots back, he tires of waiting to be hit.
bool WantsToDie(Bot& bot) {
  if (bot.style != PlayStyle::Reckless || bot.FailsHere() > 0) return false;
  for (int exposure = 0; exposure <= kMostExposures; ++exposure) {
    if (bot.FirstTimeInScene("exposure " + std::to_string(exposure))) return true;
  }
  return false;
}

}  // namespace

bool Fight(Bot& bot) {
  if (!Gunman::ReadyPlayer()) return false;
  if (!WantsToDie(bot)) return bot.gunman.ShootOnce();
  bot.gunman.StayExposed(kExposedSeconds);
  return true;
}
