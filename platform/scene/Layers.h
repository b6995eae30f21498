// Every object lies on one of 32 layers; cameras and rays choose layers by mask.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/scene/Ref.h"

struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Of(std::initializer_list<int> layers) {
    LayerMask mask;
    for (const int layer : layers) mask.bits |= 1u << layer;
    return mask;
  }
  static constexpr LayerMask AllBut(std::initializer_list<int> layers) { return {~Of(layers).bits}; }

  constexpr bool Has(int layer) const { return (bits >> layer) & 1; }
  friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

// The service that holds the names the game gives its layers.
struct LayerNames : Referent {
  std::array<std::string, 32> names{"Default"};
};
