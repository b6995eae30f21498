// A level's challenges: listed on its home screen, and moved onto the second win screen to be judged.
#pragma once

class SceneFrame;
struct HomeLayout;
struct LevelDescription;

// After the level loop, whose screens it joins.
void AddChallenges(const SceneFrame& frame, const HomeLayout& home, const LevelDescription& level);
