#pragma once

#include <iterator>

#include "platform/math/RandomSource.h"

// Repeatable variety for models. It is apart from the game's random source, so that building or drawing
// a model never changes how a run goes.
class Dice : public RandomSource {
 public:
  using RandomSource::RandomSource;

  float Between(float low, float high) { return Range(low, high); }
  float Spread(float reach) { return Range(-reach, reach); }
  std::uint32_t Seed() { return static_cast<std::uint32_t>(Range(1, 1 << 20)); }

  template <typename List>
  auto Pick(const List& choices) {
    return choices[Range(0, static_cast<int>(std::size(choices)))];
  }
};
