#include "core/developer/PerformanceCheck.h"

#include "platform/render/Display.h"
#include "platform/scene/Time.h"

void PerformanceCheck::ChangeGraphicSettings(Ref<QualityPreset> preset) {
  Service<Display>().preset = preset;
}

Routine PerformanceCheck::Watch() {
  for (;;) {
    // Game time never runs slow here, it only stands still (under an ad), and this wait stands still with it:
    // so frames that nobody plays are never sampled.
    co_await Seconds{0.1f};
    TakeSample();
    co_await Seconds{0.5f};
  }
}

void PerformanceCheck::TakeSample() {
  count = 1 / Time::Delta();
  CurrentFPS = std::nearbyint(count);
  if (CurrentFPS >= static_cast<float>(LowestFPS)) {
    ChangeGraphicSettings(High);
  } else if (++SlowTimer >= checkTime) {
    ChangeGraphicSettings(Low);
    SlowTimer = 0;
  }
}
