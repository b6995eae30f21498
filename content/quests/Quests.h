// The daily quests of a level scene: their manager, their button on the home screen and their windows.
#pragma once

class SceneFrame;
struct HomeLayout;

void AddQuests(const SceneFrame& frame, const HomeLayout& home);
