#pragma once

#include "platform/scene/Component.h"

class MoneyController;

// A developer's harness: requests a rewarded video and logs how it ended.
class test : public Component {
 public:
  int CurrentBulletNumber() const { return _currentBulletNumber; }
  // Also requests a video.
  void SetCurrentBulletNumber(int value);
  void AdShow();

  bool videoAvailable = false;

 private:
  void OnStart() override;

  Ref<MoneyController> _moneyController;
  int _currentBulletNumber = 0;
};
