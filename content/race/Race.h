#pragma once

class SceneFrame;
struct HomeLayout;

// The time race: its button on the home screen, its panel, and the progress under the first win screen.
void AddTimeRace(const SceneFrame& frame, const HomeLayout& home);
