// Works out when the next frame is due, so that the loop can sleep until then.
#pragma once

#include <algorithm>
#include <chrono>

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(Clock::time_point start) : _due(start) {}

  // Frames keep to an even beat. After a late one the beat starts anew, rather than hurrying to catch up.
  Clock::time_point NextFrame(Clock::time_point now, int framesPerSecond) {
    const int rate = framesPerSecond > 0 ? framesPerSecond : kUsualRate;
    _due = std::max(_due + Clock::duration{std::chrono::seconds{1}} / rate, now);
    return _due;
  }

 private:
  static constexpr int kUsualRate = 60;

  Clock::time_point _due;
};
