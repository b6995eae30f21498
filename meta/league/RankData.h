#pragma once

#include <string>

#include "platform/scene/Asset.h"

class Sprite;

// A league profile: the player's own, which the currency hub loads and saves, or a rival's.
class RankData : public Asset {
 public:
  std::string PlayerName;
  Ref<Sprite> Flag;
  int PlayerXP = 0;
  int headshot = 0;
  int kill = 0;
  int FlagIndex = 0;  // among the league screen's flags
};
