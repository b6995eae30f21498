// The league tab's page: the league's badge and name, the player's flag, nick name and counts, the milestone
// bar, his own row and the table of the league.
#pragma once

class SceneFrame;
struct HomeLayout;

// Comes after AddTabRow.
void AddLeaguePage(const SceneFrame& frame, const HomeLayout& home);
