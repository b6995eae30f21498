// The houses tab's page: the map of the frontier above, with its chapters, houses and regions, and a card for
// each house below it.
#pragma once

#include <string>
#include <vector>

class SceneFrame;
struct HomeLayout;

// The houses in the order in which they open, as the shipped key list names them. Each one's scene bears its
// name.
const std::vector<std::string>& HouseNames();

void AddHousesPage(const SceneFrame& frame, const HomeLayout& home);
