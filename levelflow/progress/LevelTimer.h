#pragma once

#include "platform/scene/Component.h"

class UiText;

// The level's stopwatch, in game time.
class LevelTimer : public Component {
 public:
  void SetLevelStart(bool value);
  // Also shows the time.
  void SetLevelCompleted(bool value);

  float startTime = 0;
  bool LevelCompleted = false;
  bool LevelStarted = false;
  Ref<UiText> timerText;
  float timer = 0;

 private:
  void OnFrame() override;
};
