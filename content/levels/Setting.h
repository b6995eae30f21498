#pragma once

#include <string_view>
#include <vector>

#include "platform/math/Color.h"

// A kind of country: the colour of its ground and what fills it around the props that a level places itself.
struct Setting {
  using Models = std::vector<std::string_view>;

  // Props side by side all round the level, facing inwards.
  struct Ring {
    Models models;
    float radius = 0;
    float pitch = 0;   // metres from one to the next
    float jitter = 0;  // metres in or out; a ring with any is also uneven in size and facing
  };

  // Props strewn ahead of each cover, wherever there is room.
  struct Scatter {
    enum Kind {
      Wild,     // of any size, turned any way
      Built,    // true to size and square to the fight
      OneEach,  // built, and none that the level has already: a town has one barber
    };

    Models models;
    int count = 0;
    float nearest = 0;  // metres from the cover
    float farthest = 0;
    Kind kind = Wild;
  };

  std::string_view name;
  Color ground;
  Color groundPatches;
  std::vector<Ring> rings;
  std::vector<Scatter> scatter;  // the largest things first
};

// Null for an unknown name.
const Setting* FindSetting(std::string_view name);
