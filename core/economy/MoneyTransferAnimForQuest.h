#pragma once

#include <vector>

#include "platform/scene/Component.h"

class MoneyController;
class PlayerController;
class UIAnimation;

// Flies a daily quest's money or stars to their counter, and credits them when they land. A flight that is
// cut short, by its window closing or the game being left, is credited at once.
class MoneyTransferAnimForQuest : public Component {
 public:
  static constexpr int kMoney = 0, kStar = 1;

  void TransferMoney(int value);

  int type = kMoney;
  Ref<UIAnimation> _uiAnimation;
  Ref<MoneyController> moneyController;
  Ref<PlayerController> playerController;

 private:
  void OnStart() override;

  void OnDisable() override { Credit(); }
  void OnFocus(bool /*focused*/) override { Credit(); }
  void OnQuit() override { Credit(); }
  void Credit();

  std::vector<int> _owed;
};
