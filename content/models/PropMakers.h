#pragma once

#include <string_view>
#include <vector>

#include "content/models/Prop.h"

// The props by family. To add one, write its function and name it in its family's list.
struct PropMaker {
  std::string_view name;
  Prop (*make)();
};

std::vector<PropMaker> StorefrontProps();
std::vector<PropMaker> LandmarkProps();
std::vector<PropMaker> CoverProps();
std::vector<PropMaker> StreetProps();
std::vector<PropMaker> PlantProps();
std::vector<PropMaker> RockProps();
std::vector<PropMaker> MineProps();
std::vector<PropMaker> FortProps();
std::vector<PropMaker> RailwayProps();

// For props that are built from others.
const Prop& PropNamed(std::string_view name);
