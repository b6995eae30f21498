// A seeded stream of random numbers, the same on every machine. Art and effects keep streams of their own;
// the rules draw from the runtime's (see platform/scene/Random.h).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/math/Math.h"

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed) : _state(seed) {}

  // In 0..1, without 1.
  float Value();
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // From `min` to `end` - 1; `min` when that range is empty.
  int Range(int min, int end);
  bool Chance(float probability) { return Value() < probability; }
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();

  // Makes the next draws these values of 0..1, in order.
  void Script(std::initializer_list<float> values);

 private:
  uint64_t _state;
  std::vector<float> _scripted;  // the next one last
};
