// The difficulty that all fighters share: a factor on every damage they take.
#pragma once

#include <string>

#include "platform/scene/Asset.h"

class KRV_Diffuculty : public Asset {
 public:
  int GameDifficulty = 2;  // 1 easy, 2 normal, 3 hard
  float Easy = 1.5f;
  float Normal = 1;
  float Hard = 0.5f;
  bool ExperimentalMode = false;
  std::string DeveloperDescription;

  void SetDifficulty(int Value) { GameDifficulty = Value; }

  // 0 for an unknown difficulty, which makes its fighters immune.
  float DifficultyResult() const {
    switch (GameDifficulty) {
      case 1:
        return Easy;
      case 2:
        return Normal;
      case 3:
        return Hard;
      default:
        return 0;
    }
  }
};
