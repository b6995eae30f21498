// The runtime's clocks, in seconds since launch. Game time stands still while it is held (under an ad) and
// skips the greater part of a long stall; real time does neither.
#pragma once

#include <cstdint>

class Time {
 public:
  static constexpr float kFixedStep = 0.02f;

  static float Now() { return static_cast<float>(_clocks.game); }
  static float RealNow() { return static_cast<float>(_clocks.real); }
  // For deadlines and sums, which a float blurs after some hours.
  static double PreciseNow() { return _clocks.game; }
  static double PreciseRealNow() { return _clocks.real; }
  // The game time of this frame, or of the fixed step while one runs. Zero while game time is held.
  static float Delta() { return _clocks.delta; }
  static float RealDelta() { return _clocks.realDelta; }
  // How far this frame lies past the last fixed step, in steps.
  static float StepFraction() { return _clocks.stepFraction; }
  static uint64_t Frame() { return _clocks.frame; }

 private:
  friend class Runtime;

  struct Clocks {
    double game, real;
    float delta, realDelta, stepFraction;
    uint64_t frame;
  };

  static inline Clocks _clocks{};
};
