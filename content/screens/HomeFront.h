// The front of a level's home screen: its title, the wanted poster, the side offers and the battle button.
#pragma once

class SceneFrame;
struct HomeLayout;
struct LevelDescription;

void AddHomeFront(const SceneFrame& frame, const HomeLayout& home, const LevelDescription& level);
