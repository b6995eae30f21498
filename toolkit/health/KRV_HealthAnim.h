// The second health bar, which holds still for a moment after a hit and then catches up with the first.
#pragma once

#include "platform/scene/Component.h"

class UiImage;

namespace KRV_Tools::AI {

class KRV_HealthAnim : public Component {
 public:
  Ref<UiImage> Bar01;
  Ref<UiImage> Bar02;
  float BarSpeed = 0;
  float BarDelay = 0;  // seconds of real time
  bool DelayLerp = false;

  // Holds may overlap; the first to end releases the bar.
  void DelayBar() { StartRoutine(Hold()); }

 private:
  void OnFrame() override;
  Routine Hold();
};

}  // namespace KRV_Tools::AI

using KRV_Tools::AI::KRV_HealthAnim;
