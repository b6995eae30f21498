// One run of the whole game on a stepped clock, played by the bot.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "tools/bot/Bot.h"

struct PlaytestOptions {
  static constexpr int kEndless = std::numeric_limits<int>::max();

  int levels = kEndless;
  int frames = kEndless;
  PlayStyle style = PlayStyle::Good;
  uint64_t seed = 1;
  std::string saveDir;  // none: a fresh save in memory
  std::string remoteSettings;
  std::string shots;
};

// Prints a line for each level won or lost, and last the summary as one JSON object. False after a logged
// error, or when the bot got stuck.
bool RunPlaytest(const PlaytestOptions& options);
