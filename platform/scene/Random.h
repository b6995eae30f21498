// The runtime's random source, from which the rules draw: `Random().Range(0, count)`.
#pragma once

#include "platform/math/RandomSource.h"

RandomSource& Random();

// One element, drawn uniformly. Throws for an empty list.
template <class List>
auto& PickRandom(List& list) {
  return list.at(Random().Range(0, static_cast<int>(list.size())));
}
