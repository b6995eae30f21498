// Samples the frame rate about every 0.6 s, and switches between the low and the high render quality.
#pragma once

#include "platform/scene/Component.h"

class QualityPreset;

class PerformanceCheck : public Component {
 public:
  Ref<QualityPreset> Low, High;
  int LowestFPS = 22;  // a sample below this is slow
  int checkTime = 10;  // so many slow samples, in a row or not, switch to `Low`; any other switches back
  float CurrentFPS = 0;
  float count = 0;  // the last sample, unrounded
  int SlowTimer = 0;

  void ChangeGraphicSettings(Ref<QualityPreset> preset);

 private:
  void OnStart() override { StartRoutine(Watch()); }
  Routine Watch();
  void TakeSample();
};
