// Doc's tent: the stat-upgrade window with its bandage, and its button on the home screen.
#pragma once

class SceneFrame;
struct HomeLayout;

// Comes after AddCharactersPage.
void AddStatWindow(const SceneFrame& frame, const HomeLayout& home);
